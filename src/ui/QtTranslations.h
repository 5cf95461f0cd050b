#pragma once
// Qt's own texts (the edit fields' menus, the buttons of the error box) in Japanese, like every
// caption of the window, whatever the user's locale.

class QCoreApplication;

namespace pellox {

// Installs Qt's Japanese translations in the application. Where they are not installed Qt's
// texts stay English; false then.
bool LoadJapaneseQtTexts(QCoreApplication& application);

} // namespace pellox
