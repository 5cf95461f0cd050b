/*
 * Runs the real window over an in-memory settings store and checks what a user would meet: layout,
 * fonts, colours, focus, tab order, generated passwords, the clipboard, and what closing saves. A
 * test plants stored values first, then calls Start, which builds and shows the window and waits
 * for the activation that loads them, and then clicks or types and reads back the controls or the
 * store. The window owns the store, so the fixture's raw backend pointer is good only as long as
 * that window lives, and a test that opens several windows in turn needs a new store for each.
 * Error boxes and beeps arrive through hooks in the fixture's errors and beeps.
 */
#include "ui/Main.h"

#include "FailingRandomSource.h"
#include "FakeSettingsBackend.h"
#include "LayoutKinds.h"
#include "controls/Beep.h"
#include "controls/NValEdit.h"
#include "settings/StoredChoices.h"
#include "ui/ControlPlaces.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/UpDown.h"
#include "ui/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace pellox {
namespace {

// Store, Saved and Restart share this section with the window; under another one the planted
// values would not be found and the saved ones would read as missing.
constexpr const char* Section = "Pellox";

// One run of the window over an in-memory store: the stored values are planted before the
// window is shown, the beeps and error boxes are counted instead of sounded and shown.
class MainWindowTest : public testing::Test {
protected:
    // Everything here must be in place before Start: the font substitutions before the window's
    // fonts are resolved, and the hooks before the first activation, because a load that fails
    // already shows its error box then.
    MainWindowTest()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Pellox"));
        RegisterFontSubstitutions();
        previousPresenter_ =
            SetErrorBoxPresenter([this](const QString&, const QString& text) { errors.push_back(text); });
        SetBeepHook([this] { ++beeps; });
    }

    // Both hooks capture this. They are taken back in the destructor's body, which runs before the
    // members are destroyed, so nothing that happens while the window goes down can reach errors
    // or beeps.
    ~MainWindowTest() override
    {
        SetErrorBoxPresenter(previousPresenter_);
        SetBeepHook({});
    }

    // Useful before Start only: the first activation reads the store and a later one reads nothing
    // more.
    void Store(const std::string& name, const std::string& text) { backend->SetText(Section, name, text); }

    // Shows the window and waits for its first activation, which loads the store. The window
    // draws from the system's source unless a test has planted another in random; beforeShow
    // sees the window built and not yet shown.
    TfrmMain& Start(const std::function<void(TfrmMain&)>& beforeShow = {})
    {
        // Moving the planted source out leaves random null, so a second Start in the same test
        // draws from the system's source unless another is planted.
        std::unique_ptr<RandomSource> source =
            random ? std::move(random) : std::make_unique<SystemRandomSource>();
        // Ownership of the store passes to the window here. backend keeps pointing at it for
        // Store, Saved and the write failures, and dangles once the window is reset.
        window = std::make_unique<TfrmMain>(std::unique_ptr<SettingsBackend>(backend), std::move(source));
        if (beforeShow) {
            // The moment for event filters that must see the very first paint: the controls exist,
            // and window is already set for callbacks that use it.
            beforeShow(*window);
        }
        window->show();
        // The load happens on activation, so when this returns the controls hold the stored values
        // and the rules have been applied.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // Ends this run and starts the next one over a fresh store holding what this run saved.
    void Restart()
    {
        // The values are copied out before the window is reset, because the old store is destroyed
        // along with it. A value that was never written has no text and is skipped, so it stays
        // missing for the next run too.
        auto saved = std::make_unique<FakeSettingsBackend>();
        for (const std::string_view value : StoredNames) {
            const std::string name(value);
            if (auto text = backend->Text(Section, name)) {
                saved->SetText(Section, name, *text);
            }
        }
        // The old window goes first, with its store; only then does backend take the new store,
        // which the following Start hands to the next window.
        window.reset();
        backend = saved.release();
        Start();
    }

    // The marker tells a value that was never written apart from one that was saved as empty text.
    std::string Saved(const std::string& name) const
    {
        return backend->Text(Section, name).value_or("<missing>");
    }

    static void Click(QWidget* control)
    {
        // Near the left edge at half height, where check boxes and radio buttons have their
        // indicator, so the click does not depend on how long the caption is.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
    }

    // A raw pointer because the window becomes the owner in Start; the fixture keeps it to plant,
    // break and inspect the store.
    FakeSettingsBackend* backend = new FakeSettingsBackend;
    // Set by a test before Start to replace the system's source; null otherwise.
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<TfrmMain> window;
    std::vector<QString> errors;
    int beeps = 0;

private:
    ErrorBoxPresenter previousPresenter_;
};

// The control of one row is the widget of its name, of its kind's class, in the parent that
// its row names.
void ExpectRowsControl(const TfrmMain& w, const ControlPlace& place, const QWidget* control, bool ofItsKind)
{
    const std::string name(place.Name);
    // A fatal assertion leaves only this helper, which keeps the lines below from using a null
    // control while the remaining rows are still checked.
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->objectName().toStdString(), name);
    EXPECT_TRUE(ofItsKind) << name;
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), place.Parent) << name;
    EXPECT_TRUE(w.isAncestorOf(control)) << name;
}

// Checks one row in two ways: ControlAt gives the control with its static class, and a search by
// name finds a widget again. The dynamic_cast gives the same pointer only when both are one object
// of that class, so a swapped control or a wrong kind fails.
template <std::size_t Index>
void ExpectRowsControlAt(const TfrmMain& w)
{
    using Widget = std::remove_pointer_t<decltype(w.ControlAt<Index>())>;
    const std::string_view name = ControlPlaces[Index].Name;
    const auto* named =
        w.findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    ExpectRowsControl(w, ControlPlaces[Index], w.ControlAt<Index>(),
                      dynamic_cast<const Widget*>(named) == w.ControlAt<Index>());
}

// The fold makes one call for each row. A loop would not do, since the type that ControlAt returns
// depends on the index and must be known at compile time.
template <std::size_t... Index>
void ExpectEveryRowsControl(const TfrmMain& w, std::index_sequence<Index...>)
{
    (ExpectRowsControlAt<Index>(w), ...);
}

// Checks the frame of the window and then compares its named widgets with the layout in both
// directions, so that neither a lost nor an added control goes unnoticed.
TEST_F(MainWindowTest, IsAFixedWindowCaptionedPelloxWithEveryNamedControl)
{
    TfrmMain& w = Start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pellox"));
    EXPECT_EQ(w.size(), QSize(418, 467));
    // Equal minimum and maximum sizes are what stops the user from resizing the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowIcon().isNull());

    ExpectEveryRowsControl(w, std::make_index_sequence<ControlPlaces.size()>());
    // Every named widget of the window is a control of the layout's tables or a spinner's
    // arrow, and each of those is there, so a missing, renamed or extra control is named in
    // the failure.
    QStringList expected;
    for (const ControlPlace& place : ControlPlaces) {
        expected << QString::fromLatin1(place.Name.data(), static_cast<qsizetype>(place.Name.size()));
    }
    for (const SymbolBoxEntry& entry : SymbolBoxTable) {
        expected << QString::fromLatin1(entry.Name.data(), static_cast<qsizetype>(entry.Name.size()));
    }
    // The arrows' names repeat, so each spinner is asked for its own direct children; a search
    // from the window would be satisfied by another spinner's arrow.
    for (const TUpDown* spinner : {w.Control<"UpDown1">(), w.Control<"UpDown2">(), w.Control<"UpDown3">()}) {
        for (const char* arrow : {"up", "down"}) {
            EXPECT_NE(spinner->findChild<QWidget*>(arrow, Qt::FindDirectChildrenOnly), nullptr)
                << spinner->objectName().toStdString() << " has no " << arrow << " arrow";
            expected << arrow;
        }
    }
    QStringList unaccounted;
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        // Widgets without a name are passed over, since the layout says nothing about them.
        if (!control->objectName().isEmpty()) {
            unaccounted << control->objectName();
        }
    }
    QStringList missing;
    // Each expected name crosses off one widget. With three spinners \"up\" is expected three
    // times, so if one arrow were gone the third removal would fail and report it; whatever is
    // left at the end is a widget that the layout does not know.
    for (const QString& name : expected) {
        if (!unaccounted.removeOne(name)) {
            missing << name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "no widget named " << missing.join(", ").toStdString();
    EXPECT_TRUE(unaccounted.isEmpty())
        << "named widgets outside the layout: " << unaccounted.join(", ").toStdString();

    // In a Qt caption a doubled ampersand draws a single & and a lone one marks a shortcut letter,
    // so this box needs both. The loop below makes sure that no symbol box has gained a shortcut.
    EXPECT_EQ(w.SymbolBox(6)->text(), QStringLiteral("&&"));
    EXPECT_EQ(w.SymbolBox(33)->text(), QStringLiteral("Space"));
    EXPECT_EQ(w.Control<"lblPasswd">()->text(), QStringLiteral("パスワード："));
    EXPECT_EQ(w.Control<"Label2">()->text(), QStringLiteral("～"));
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        EXPECT_EQ(w.SymbolBox(index)->objectName(), QStringLiteral("chkMark%1").arg(index));
        EXPECT_TRUE(w.SymbolBox(index)->shortcut().isEmpty());
    }
    for (const QWidget* silent : std::initializer_list<const QWidget*>{
             w.Control<"lblPasswd">(), w.Control<"Label1">(), w.Control<"grpNum">(), w.Control<"grpCase">(),
             w.Control<"grpMark">(), w.Control<"grpNeed">(), w.Control<"UpDown1">(),
             w.Control<"UpDown2">()}) {
        EXPECT_EQ(silent->focusPolicy(), Qt::NoFocus) << silent->objectName().toStdString();
    }
}

// Where the platform knows the frame before the window shows (Windows), the frame, title bar
// included, is what stands in the middle of the work area; offscreen it is the client area.
TEST_F(MainWindowTest, StandsWithItsWholeFrameInTheMiddleOfTheWorkArea)
{
    TfrmMain& w = Start();
    const QRect work = w.screen()->availableGeometry();
    const QRect frame = OuterFrame(w);
    EXPECT_TRUE(work.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // One pixel of play, because the space left over may be odd: a frame 418 wide in a work area
    // 801 wide leaves 383, which splits into 191 and 192, and QRect::center rounds as well.
    EXPECT_LE(std::abs(frame.center().x() - work.center().x()), 1) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - work.center().y()), 1) << frame.y();
}

// Checks the face that is really used, through QFontInfo, and not the family that was asked for,
// which would look right even when Qt had fallen back to something else.
TEST_F(MainWindowTest, CaptionsComeFromOneJapaneseFaceAndSymbolsFromAMonospaceOne)
{
    TfrmMain& w = Start();
    const QFontInfo captions(w.Control<"grpCase">()->font());
    EXPECT_EQ(captions.pixelSize(), 13);
    // Without one of these faces the captions come out in a Latin face with borrowed glyphs,
    // which says nothing about the window; name the package that brings the first of them.
    const QStringList japaneseFaces{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic"};
    const QStringList installed = QFontDatabase::families();
    // A Japanese Windows has the design's own face, which then draws the captions itself.
    const QString designFace = QStringLiteral("ＭＳ Ｐゴシック");
    ASSERT_TRUE(std::any_of(japaneseFaces.begin(), japaneseFaces.end(),
                            [&installed](const QString& face) { return installed.contains(face); }))
        << "none of the Japanese faces " << japaneseFaces.join(", ").toStdString()
        << " is installed: install the Debian package fonts-ipafont-gothic (tools/deps installs it)";
    EXPECT_TRUE(japaneseFaces.contains(captions.family()) ||
                (captions.family() == designFace && QFontDatabase::hasFamily(designFace)))
        << "the captions use " << captions.family().toStdString() << " although a Japanese face is installed";
    EXPECT_TRUE(QFontMetrics(w.Control<"grpCase">()->font()).inFont(QChar(u'ア')));

    const QFontInfo symbols(w.SymbolBox(13)->font());
    EXPECT_EQ(symbols.pixelSize(), 19);
    EXPECT_TRUE(symbols.fixedPitch());
    EXPECT_EQ(QFontInfo(w.Control<"txtPassword">()->font()).family(), symbols.family());
    const QFontMetrics metrics(w.SymbolBox(13)->font());
    // These are the 32 visible symbols of the pool; its 33rd is the space, which has nothing to
    // draw.
    for (const char symbol : std::string_view("!\"#$%&'()=^~\\|@`[]{};:<>?/*-+.,_")) {
        EXPECT_TRUE(metrics.inFont(QLatin1Char(symbol))) << symbol;
    }
}

// A caption's room in its control, as the style lays it out beside the indicator.
int CaptionRoom(const QAbstractButton* button)
{
    // initFrom takes over the button's rectangle, state and font metrics, so the style computes
    // the room from the size that the control really has.
    QStyleOptionButton option;
    option.initFrom(button);
    // The style lays out the two kinds with separate elements, and asking for the wrong one would
    // measure beside the wrong indicator.
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                         button)
        .width();
}

// Measures with the style and fonts that the test runs with, so a caption that would be cut off is
// found by its control's name.
TEST_F(MainWindowTest, EveryCaptionFitsItsControlInTheStyle)
{
    TfrmMain& w = Start();
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        // Push buttons are also QAbstractButtons but have no indicator for CaptionRoom to measure
        // beside.
        if (qobject_cast<const QCheckBox*>(button) == nullptr &&
            qobject_cast<const QRadioButton*>(button) == nullptr) {
            continue;
        }
        // The doubled ampersand is drawn as one, so counting both would ask for more room than the
        // caption takes.
        const QString shown = QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        const QString name = button->objectName();
        EXPECT_GE(CaptionRoom(button), button->fontMetrics().horizontalAdvance(shown)) << name.toStdString();
        // The line height may exceed the control by up to 2 px: a control 14 px high passes with a
        // 16 px font, and one of 13 px does not.
        EXPECT_GE(button->height() + 2, button->fontMetrics().height()) << name.toStdString();
        // right() is the last column inside the control, so at least one column of the parent
        // stays free: in a parent 100 px wide the limit is 98, and column 99 is left over.
        EXPECT_LE(button->geometry().right(), button->parentWidget()->width() - 2) << name.toStdString();
    }
    for (const QLabel* label :
         {w.Control<"lblPasswd">(), w.Control<"Label1">(), w.Control<"Label2">(), w.Control<"Label3">()}) {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->objectName().toStdString();
    }
}

// With an empty store the checks and texts are the layout's own, while what is enabled follows
// from them: fixed length greys the range fields, and symbols switched off grey their boxes
// without unchecking them.
TEST_F(MainWindowTest, FirstRunShowsTheLayoutStatesWithTheRulesApplied)
{
    TfrmMain& w = Start();
    EXPECT_TRUE(w.Control<"optNum1">()->isChecked());
    EXPECT_EQ(w.Control<"numFix">()->text(), QStringLiteral("8"));
    EXPECT_TRUE(w.Control<"numFix">()->isEnabled());
    for (TNValEdit* range : {w.Control<"numRnd1">(), w.Control<"numRnd2">()}) {
        EXPECT_EQ(range->text(), QStringLiteral("1"));
        EXPECT_FALSE(range->isEnabled());
    }
    EXPECT_FALSE(w.Control<"Label2">()->isEnabled());
    EXPECT_FALSE(w.Control<"UpDown3">()->isEnabled());
    EXPECT_TRUE(w.Control<"Label1">()->isEnabled());
    EXPECT_TRUE(w.Control<"optCase3">()->isChecked());
    EXPECT_TRUE(w.Control<"chkKind1">()->isChecked());
    EXPECT_TRUE(w.Control<"chkKind2">()->isChecked());
    EXPECT_FALSE(w.Control<"chkKind3">()->isChecked());
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        EXPECT_TRUE(w.SymbolBox(index)->isChecked());
        EXPECT_FALSE(w.SymbolBox(index)->isEnabled());
    }
    EXPECT_FALSE(w.Control<"cmdOnOff">()->isEnabled());
    for (QCheckBox* need : {w.Control<"chkNeed1">(), w.Control<"chkNeed2">(), w.Control<"chkNeed3">()}) {
        EXPECT_FALSE(need->isChecked());
    }
    EXPECT_TRUE(w.Control<"chkNeed1">()->isEnabled());
    EXPECT_TRUE(w.Control<"chkNeed2">()->isEnabled());
    EXPECT_FALSE(w.Control<"chkNeed3">()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"txtPassword">());
    // Both pools are filled from the start, even the symbols' while their kind is off, so
    // switching it on needs no visit to the boxes first.
    EXPECT_EQ(w.KeptLetterPool(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(w.KeptSymbolPool(), "!\"#$%&'()=^~\\|@`[]{};:<>?/*-+.,_ ");
    EXPECT_TRUE(errors.empty());
}

// NumOption 1 selects the variable length. The load then puts the focus where the user would type
// next, with the text selected so that typing replaces it.
TEST_F(MainWindowTest, StoredVariableModePutsTheFocusInTheFirstRangeFieldWithItsTextSelected)
{
    Store("NumOption", "1");
    Store("StNumber", "12");
    TfrmMain& w = Start();
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"numRnd1">());
    EXPECT_EQ(w.Control<"numRnd1">()->selectedText(), QStringLiteral("12"));
    EXPECT_FALSE(w.Control<"numFix">()->isEnabled());
    // A greyed field takes the button colour as its background, and the two active range fields
    // take the window's field colour.
    EXPECT_EQ(w.Control<"numFix">()->palette().color(QPalette::Base), w.palette().color(QPalette::Button));
    EXPECT_EQ(w.Control<"numRnd1">()->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
    EXPECT_EQ(w.Control<"numRnd2">()->palette().color(QPalette::Base), w.palette().color(QPalette::Base));
    EXPECT_TRUE(w.Control<"Label1">()->isEnabled());
    EXPECT_TRUE(w.Control<"optNum1">()->isEnabled());
}

// A Japanese input method that is left on: the password field, read-only, keeps it closed and
// takes no text from it, and a focused length field keeps it closed too.
TEST_F(MainWindowTest, NoFieldOpensTheInputMethodOrTakesItsText)
{
    // A password is generated first, so that the read-only field has a text that the input
    // method's text could change.
    TfrmMain& w = Start();
    Click(w.Control<"cmdMake">());
    const QString password = w.Control<"txtPassword">()->text();
    for (QLineEdit* field :
         std::initializer_list<QLineEdit*>{w.Control<"txtPassword">(), w.Control<"numFix">()}) {
        const QString before = field->text();
        field->setFocus();
        ASSERT_EQ(QGuiApplication::focusObject(), field);
        // The question that the platform's input method context asks of the focused widget.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(QGuiApplication::focusObject(), &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << field->objectName().toStdString();
        // A composition and then a committed text are sent straight to the field, so its refusal
        // is tested even on a machine where no input method runs. The full-width digits must not
        // get into the length field either, although they look like numbers.
        QInputMethodEvent composing(QStringLiteral("１２"), {});
        QApplication::sendEvent(field, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("１２"));
        QApplication::sendEvent(field, &committed);
        EXPECT_EQ(field->text(), before) << field->objectName().toStdString();
    }
    EXPECT_EQ(w.Control<"txtPassword">()->text(), password);
}

// The active length field takes the scheme's field colour, the greyed one its button face, so
// that the scheme's text colour stays readable on it: white on white in a dark scheme before.
TEST_F(MainWindowTest, ActiveLengthFieldsTakeTheSchemesFieldColour)
{
    // Kept for the last line of the test, because the palette belongs to the application and would
    // otherwise stay dark for whatever runs next in this process.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    for (const QPalette& scheme : {light, dark}) {
        // The first pass uses the store that the fixture made. The second must drop the old window
        // before it sets backend again, since that window owned the store it pointed to.
        if (window) {
            window.reset(); // and with it the store of the run before
            backend = new FakeSettingsBackend;
        }
        // Set before Start, so the window is built under this scheme and does not have to follow a
        // change.
        QApplication::setPalette(scheme);
        TfrmMain& w = Start();
        const QColor field = scheme.color(QPalette::Base);
        const QColor face = scheme.color(QPalette::Button);
        // The colour is read from the palette group that applies: Active for a field in use,
        // Disabled for a greyed one. The last check of the pass takes Inactive, so the field must
        // keep its colour while another window is in front.
        EXPECT_EQ(w.Control<"numFix">()->palette().color(QPalette::Active, QPalette::Base), field);
        EXPECT_EQ(w.Control<"numRnd1">()->palette().color(QPalette::Disabled, QPalette::Base), face);
        EXPECT_EQ(w.Control<"numRnd2">()->palette().color(QPalette::Disabled, QPalette::Base), face);
        Click(w.Control<"optNum2">());
        EXPECT_EQ(w.Control<"numFix">()->palette().color(QPalette::Disabled, QPalette::Base), face);
        EXPECT_EQ(w.Control<"numRnd1">()->palette().color(QPalette::Active, QPalette::Base), field);
        EXPECT_EQ(w.Control<"numRnd2">()->palette().color(QPalette::Inactive, QPalette::Base), field);
    }
    QApplication::setPalette(light);
}

// The spinners run from 1 to 100, so a stored 500 comes up as 100, 0 comes up as 1, and 100 stays.
// The spinner's own position has to agree with its field.
TEST_F(MainWindowTest, StoredLengthsOutsideTheSpinnerRangeComeBackAsItsEnds)
{
    Store("FixNumber", "500");
    Store("StNumber", "0");
    Store("EdNumber", "100");
    TfrmMain& w = Start();
    EXPECT_EQ(w.Control<"numFix">()->text(), QStringLiteral("100"));
    EXPECT_EQ(w.Control<"numRnd1">()->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Control<"numRnd2">()->text(), QStringLiteral("100"));
    EXPECT_EQ(w.Control<"UpDown1">()->Position(), 100);
}

// pellox-cli --stored does not run the window: it takes each stored length as LengthAsLoaded
// says the window's fields and spinners bring it in.
TEST_F(MainWindowTest, ComesUpWithEachStoredLengthAsLengthAsLoadedGivesIt)
{
    // The values stand on both sides of each end (0 and 1, then 99 to 101), on both sides of the
    // step from three digits to four (999 and 1000), and at the two ends of a 32-bit integer.
    for (const std::int32_t stored :
         {INT32_MIN, -101, -5, 0, 1, 8, 99, 100, 101, 500, 999, 1000, INT32_MAX}) {
        if (window) {
            window.reset(); // and with it the store of the run before
            backend = new FakeSettingsBackend;
        }
        for (const char* name : {"FixNumber", "StNumber", "EdNumber"}) {
            Store(name, std::to_string(stored));
        }
        TfrmMain& w = Start();
        for (const TNValEdit* field :
             {w.Control<"numFix">(), w.Control<"numRnd1">(), w.Control<"numRnd2">()}) {
            // The expected value comes from LengthAsLoaded itself, so the test ties the two
            // together and does not fix the numbers; the test before this one does that with plain
            // figures.
            EXPECT_EQ(field->Value(), LengthAsLoaded(stored))
                << "stored " << stored << " in " << field->objectName().toStdString();
        }
    }
}

// The limit of 100 holds at loading and not at typing: a typed 500 gives a password of 500
// characters and is saved as 500, and only the next run shows it as 100.
TEST_F(MainWindowTest, ATypedLengthIsComposedAndSavedAsTypedAndComesBackLimited)
{
    TfrmMain& w = Start();
    w.Control<"cmdMake">()->setFocus();
    QTest::keyClick(w.Control<"cmdMake">(), Qt::Key_Tab);
    QTest::keyClick(w.Control<"optNum1">(), Qt::Key_Tab); // by keyboard the field's text is selected
    ASSERT_EQ(QApplication::focusWidget(), w.Control<"numFix">());
    // The field's old 8 is selected, so the first digit replaces it; without the selection the 8
    // would stay among the new digits.
    QTest::keyClicks(w.Control<"numFix">(), "500");
    ASSERT_EQ(w.Control<"numFix">()->text(), QStringLiteral("500"));

    Click(w.Control<"cmdMake">());
    EXPECT_EQ(w.Control<"txtPassword">()->text().size(), 500);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.Control<"txtPassword">()->text());

    // Closing is what saves, so it has to come before the checks of the store and before Restart,
    // which copies the saved values.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Saved("FixNumber"), "500");
    // One character for each of the 33 symbol boxes, 1 for a checked one, and in the first run
    // they are all checked.
    EXPECT_EQ(Saved("MarkString"), std::string(33, '1'));

    Restart();
    EXPECT_EQ(window->Control<"numFix">()->text(), QStringLiteral("100"));
}

TEST_F(MainWindowTest, TabFromTheGenerateButtonSkipsTheDisabledRangeFields)
{
    TfrmMain& w = Start();
    w.Control<"cmdMake">()->setFocus();
    std::vector<QWidget*> reached;
    for (int step = 0; step < 4; ++step) {
        // The key goes to whichever widget has the focus now, since each step moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    // The case radios share one tab stop, the selected one.
    EXPECT_EQ(reached, (std::vector<QWidget*>{w.Control<"optNum1">(), w.Control<"numFix">(),
                                              w.Control<"chkKind1">(), w.Control<"optCase3">()}));
}

// Down the first column with 4 before 3, then up each following column, then On <> Off.
TEST_F(MainWindowTest, TabWalksTheSymbolBoxesDownTheFirstColumnAndUpTheOthers)
{
    TfrmMain& w = Start();
    // Symbols are off in the first run and Tab passes over disabled boxes, so the walk needs their
    // kind switched on.
    w.Control<"chkKind3">()->setChecked(true);
    std::vector<QWidget*> expected;
    for (const int index : {1,  2,  4,  3,  5,  10, 9,  8,  7,  6,  15, 14, 13, 12, 11, 20, 19,
                            18, 17, 16, 25, 24, 23, 22, 21, 30, 29, 28, 27, 26, 33, 32, 31}) {
        expected.push_back(w.SymbolBox(index));
    }
    expected.push_back(w.Control<"cmdOnOff">());
    expected.front()->setFocus();
    std::vector<QWidget*> reached = {QApplication::focusWidget()};
    // Bounded by the number of expected stops, so a broken order ends in a failed comparison and
    // not in an endless walk round the window.
    while (reached.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(reached, expected);
}

// The arrow changes the selection, and the change of mode then takes the focus on to that mode's
// field, so it does not rest on the radio button as it does in the case group.
TEST_F(MainWindowTest, AnArrowKeyInTheLengthRadiosSelectsTheOtherAndMovesToItsField)
{
    TfrmMain& w = Start();
    w.Control<"optNum1">()->setFocus();
    QTest::keyClick(w.Control<"optNum1">(), Qt::Key_Down);
    EXPECT_TRUE(w.Control<"optNum2">()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"numRnd1">());
    EXPECT_EQ(w.Control<"numRnd1">()->selectedText(), QStringLiteral("1"));

    w.Control<"optNum2">()->setFocus();
    QTest::keyClick(w.Control<"optNum2">(), Qt::Key_Up);
    EXPECT_TRUE(w.Control<"optNum1">()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"numFix">());
}

// The click lands 4 px from the left edge, where a line edit would normally put the caret before
// or near the first digit. Position 2 is the place after both digits of 42.
TEST_F(MainWindowTest, AClickIntoALengthFieldLeavesTheCaretAtTheEndOfItsText)
{
    Store("FixNumber", "42");
    TfrmMain& w = Start();
    QTest::mouseClick(w.Control<"numFix">(), Qt::LeftButton, {},
                      QPoint(4, w.Control<"numFix">()->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), w.Control<"numFix">());
    EXPECT_FALSE(w.Control<"numFix">()->hasSelectedText());
    EXPECT_EQ(w.Control<"numFix">()->cursorPosition(), 2);
}

TEST_F(MainWindowTest, EnterOnTheFocusedGenerateButtonPressesIt)
{
    TfrmMain& w = Start();
    w.Control<"cmdMake">()->setFocus();
    QTest::keyClick(w.Control<"cmdMake">(), Qt::Key_Return);
    EXPECT_EQ(w.Control<"txtPassword">()->text().size(), 8);
}

// The focus shows whether the mode's rule has run: it moves the focus into a length field, so a
// focus that stays on the radio button means that nothing happened. The second click, on the other
// button, shows the rule at work.
TEST_F(MainWindowTest, ClickingTheSelectedRadioRunsNothing)
{
    TfrmMain& w = Start();
    Click(w.Control<"optNum1">());
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"optNum1">());

    Click(w.Control<"optNum2">());
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"numRnd1">());
    EXPECT_TRUE(w.Control<"numRnd1">()->isEnabled());
    EXPECT_FALSE(w.Control<"numFix">()->isEnabled());
}

constexpr std::string_view UpperLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view LowerLetters = "abcdefghijklmnopqrstuvwxyz";
// Upper case first and then lower, the order in which the window keeps its pool, because the tests
// compare the two as whole strings.
constexpr std::string_view BothLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Every character is one of the letters; from both cases, each case shows. A hundred letters
// drawn from both cases all come out in one of them once in 2^99 runs.
testing::AssertionResult LettersFrom(const QString& password, std::string_view letters)
{
    const std::string text = password.toStdString();
    const auto isIn = [](std::string_view pool) {
        // Returns a predicate that holds its own copy of the view, which stays usable after isIn
        // returns since the pools are constants.
        return [pool](char c) { return pool.find(c) != std::string_view::npos; };
    };
    const auto upper = std::count_if(text.begin(), text.end(), isIn(UpperLetters));
    const auto lower = std::count_if(text.begin(), text.end(), isIn(LowerLetters));
    const bool onlyThese = std::all_of(text.begin(), text.end(), isIn(letters));
    // Asked only of the pool with both cases. For a pool of one case the other count is always 0,
    // and onlyThese already rules out strangers.
    const bool eachCaseShows = letters != BothLetters || (upper > 0 && lower > 0);
    // The empty password is refused separately, because all_of is true of a text without
    // characters.
    if (!text.empty() && onlyThese && eachCaseShows) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "«" << text << "» holds " << upper << " upper-case and " << lower
                                       << " lower-case letters among " << text.size() << " characters";
}

// Digits are switched off so that the password holds nothing but letters, and the length is 100,
// the longest that a stored length can give, so that a missing case cannot be put down to chance.
TEST_F(MainWindowTest, ChoosingACaseDecidesTheLettersOfTheNextPassword)
{
    Store("FixNumber", "100");
    Store("Numeric", "0");
    TfrmMain& w = Start();
    struct Choice {
        QRadioButton* radio;
        std::string_view letters;
    };
    // From the first run's 両方 to each case and back.
    for (const Choice c :
         {Choice{w.Control<"optCase1">(), UpperLetters}, Choice{w.Control<"optCase2">(), LowerLetters},
          Choice{w.Control<"optCase3">(), BothLetters}}) {
        SCOPED_TRACE(c.radio->objectName().toStdString());
        // The selection starts at optCase3, which comes last in the list, so each of the three
        // clicks really changes it; a click on the selected button would run nothing.
        Click(c.radio);
        ASSERT_TRUE(c.radio->isChecked());
        // The pool is checked before the password is made: it follows the click at once and does
        // not wait for the next generation.
        EXPECT_EQ(w.KeptLetterPool(), c.letters);
        Click(w.Control<"cmdMake">());
        EXPECT_EQ(w.Control<"txtPassword">()->text().size(), 100);
        EXPECT_TRUE(LettersFrom(w.Control<"txtPassword">()->text(), c.letters));
    }
}

// One stored number for the letter case, with the radio button and the letters it must give and
// the text that closing writes back, which differs from the stored one when the number is unknown.
struct StoredCase {
    const char* stored;
    // A pointer to the accessor and not to the button, because the parameters are made before
    // there is a window to take a button from.
    QRadioButton* (TfrmMain::*selected)() const;
    std::string_view letters;
    const char* saved;
};

// gtest finds this overload through the type's namespace and uses it in its messages, where it
// would otherwise print the bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << "AlphaCase=" << c.stored; }

class StoredCaseTest : public MainWindowTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredCaseTest, SelectsItsRadioAndItsLetters)
{
    const StoredCase& c = GetParam();
    Store("AlphaCase", c.stored);
    Store("FixNumber", "100");
    Store("Numeric", "0");
    TfrmMain& w = Start();
    for (QRadioButton* radio : {w.Control<"optCase1">(), w.Control<"optCase2">(), w.Control<"optCase3">()}) {
        // Compares each button with the expected one, so the test fails both when the right one is
        // off and when another is on.
        EXPECT_EQ(radio->isChecked(), radio == (w.*c.selected)()) << radio->objectName().toStdString();
    }
    EXPECT_EQ(w.KeptLetterPool(), c.letters);
    Click(w.Control<"cmdMake">());
    EXPECT_TRUE(LettersFrom(w.Control<"txtPassword">()->text(), c.letters));

    EXPECT_TRUE(w.close());
    EXPECT_EQ(Saved("AlphaCase"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, StoredCaseTest,
    testing::Values(StoredCase{"0", &TfrmMain::Control<"optCase1">, UpperLetters, "0"},
                    StoredCase{"1", &TfrmMain::Control<"optCase2">, LowerLetters, "1"},
                    StoredCase{"2", &TfrmMain::Control<"optCase3">, BothLetters, "2"},
                    // Any other number selects nothing, so the layout's 両方 stays and is saved.
                    StoredCase{"7", &TfrmMain::Control<"optCase3">, BothLetters, "2"},
                    StoredCase{"-1", &TfrmMain::Control<"optCase3">, BothLetters, "2"}),
    [](const testing::TestParamInfo<StoredCase>& info) {
        // A gtest name may hold only letters, digits and underscores, so the minus sign is spelled
        // out: -1 gives AlphaCaseMinus1.
        const std::string stored = info.param.stored;
        return "AlphaCase" + (stored.front() == '-' ? "Minus" + stored.substr(1) : stored);
    });

// A need box checked alone by a click, and its kind's box on so that it is not greyed.
struct NeedAlone {
    QCheckBox* (TfrmMain::*need)() const;
    QCheckBox* (TfrmMain::*kind)() const;
    // The name under which this need is saved; it also serves as the name of the test.
    const char* stored;
};

void PrintTo(const NeedAlone& c, std::ostream* out) { *out << c.stored; }

class NeedAloneTest : public MainWindowTest, public testing::WithParamInterface<NeedAlone> {};

// Each need is stored as its own kind's, whichever box is checked.
TEST_P(NeedAloneTest, IsSavedAsItsOwnNeedAndNoOther)
{
    const NeedAlone& c = GetParam();
    TfrmMain& w = Start();
    // The first run has letters and digits on and symbols off, so only the symbols' case clicks
    // here. Clicking a kind that is already on would switch it off and grey the need box that is
    // clicked next.
    if (!(w.*c.kind)()->isChecked()) {
        Click((w.*c.kind)());
    }
    Click((w.*c.need)());
    ASSERT_TRUE((w.*c.need)()->isChecked());

    EXPECT_TRUE(w.close());
    for (const char* need : {"AlphaNeed", "NumericNeed", "MarkNeed"}) {
        // One side is a string_view so that the names are compared by their characters; two plain
        // pointers would be compared as addresses.
        EXPECT_EQ(Saved(need), std::string_view(need) == c.stored ? "1" : "0") << need;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, NeedAloneTest,
    testing::Values(NeedAlone{&TfrmMain::Control<"chkNeed1">, &TfrmMain::Control<"chkKind1">, "AlphaNeed"},
                    NeedAlone{&TfrmMain::Control<"chkNeed2">, &TfrmMain::Control<"chkKind2">, "NumericNeed"},
                    NeedAlone{&TfrmMain::Control<"chkNeed3">, &TfrmMain::Control<"chkKind3">, "MarkNeed"}),
    [](const testing::TestParamInfo<NeedAlone>& info) { return info.param.stored; });

// Greying and checking are kept apart: switching a kind off disables what depends on it but leaves
// the checks, so the user's choices are still there when the kind comes back on.
TEST_F(MainWindowTest, RulesGreyControlsWithoutTouchingTheirChecks)
{
    Store("AlphaNeed", "1");
    Store("Mark", "1");
    Store("MarkNeed", "1");
    TfrmMain& w = Start();
    EXPECT_TRUE(w.Control<"chkNeed3">()->isEnabled());

    Click(w.Control<"chkKind1">());
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.Control<"optCase1">(), w.Control<"optCase2">(),
                                         w.Control<"optCase3">(), w.Control<"chkNeed1">()}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(w.Control<"optCase3">()->isChecked());
    EXPECT_TRUE(w.Control<"chkNeed1">()->isChecked());

    Click(w.Control<"chkKind3">());
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        EXPECT_FALSE(w.SymbolBox(index)->isEnabled());
        EXPECT_TRUE(w.SymbolBox(index)->isChecked());
    }
    EXPECT_FALSE(w.Control<"cmdOnOff">()->isEnabled());
    EXPECT_FALSE(w.Control<"chkNeed3">()->isEnabled());
    EXPECT_TRUE(w.Control<"chkNeed3">()->isChecked());
    EXPECT_TRUE(w.Control<"grpMark">()->isEnabled());

    Click(w.Control<"chkKind2">());
    EXPECT_FALSE(w.Control<"chkNeed2">()->isEnabled());

    // Switching the letters on again is enough to free their need box and case buttons, whatever
    // has happened to the other kinds since.
    Click(w.Control<"chkKind1">());
    EXPECT_TRUE(w.Control<"chkNeed1">()->isEnabled());
    EXPECT_TRUE(w.Control<"optCase1">()->isEnabled());
}

// The stored text has 1 for the first box and 0 for the other 32, so one inversion gives the exact
// opposite and a second one restores it.
TEST_F(MainWindowTest, OnOffInvertsEveryBoxAndTheNextGenerationSeesIt)
{
    Store("Alpha", "0");
    Store("Numeric", "0");
    Store("Mark", "1");
    Store("MarkString", "1" + std::string(32, '0'));
    TfrmMain& w = Start();

    Click(w.Control<"cmdOnOff">());
    EXPECT_FALSE(w.SymbolBox(1)->isChecked());
    EXPECT_TRUE(w.SymbolBox(2)->isChecked());
    Click(w.Control<"cmdOnOff">());
    EXPECT_TRUE(w.SymbolBox(1)->isChecked());
    EXPECT_FALSE(w.SymbolBox(33)->isChecked());

    // Only "!" is allowed; leaving the symbols for the generate button rebuilds the pool.
    Click(w.Control<"cmdMake">());
    EXPECT_EQ(w.KeptSymbolPool(), "!");
    // With a pool of a single symbol and no other kind, the eight characters are certain whatever
    // the random source draws.
    EXPECT_EQ(w.Control<"txtPassword">()->text(), QString(8, QLatin1Char('!')));
    EXPECT_EQ(beeps, 0);
}

// Two ways to leave nothing to draw from: symbols as the only kind with no box checked, and then
// no kind at all. Both beep and empty the field without an error box.
TEST_F(MainWindowTest, NothingAvailableOnlyBeeps)
{
    Store("Alpha", "0");
    Store("Numeric", "0");
    Store("Mark", "1");
    TfrmMain& w = Start();
    Click(w.Control<"cmdMake">());
    // The first password gives the clipboard a known text, so that the later checks can tell an
    // untouched clipboard from an emptied one.
    const QString earlier = QGuiApplication::clipboard()->text();
    ASSERT_EQ(earlier.size(), 8);

    Click(w.Control<"cmdOnOff">()); // every box was checked: now none is
    Click(w.Control<"cmdMake">());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(w.Control<"txtPassword">()->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), earlier);

    Click(w.Control<"chkKind3">());
    Click(w.Control<"cmdMake">());
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(w.Control<"txtPassword">()->text().isEmpty());
    EXPECT_TRUE(errors.empty());
}

// The source fails after one good password: the error box says why, the field stays empty and
// the clipboard keeps the password before.
TEST_F(MainWindowTest, AFailingRandomSourceShowsTheErrorBoxAndHandsOutNothing)
{
    auto source = std::make_unique<test::FailingRandomSource>();
    // Taken before the move, so the test can still make the source fail after the window has
    // become its owner; it is good as long as that window lives.
    test::FailingRandomSource* failing = source.get();
    failing->Failing = false;
    random = std::move(source);
    TfrmMain& w = Start();
    Click(w.Control<"cmdMake">());
    const QString earlier = w.Control<"txtPassword">()->text();
    ASSERT_EQ(earlier.size(), 8);
    ASSERT_EQ(QGuiApplication::clipboard()->text(), earlier);

    failing->Failing = true;
    Click(w.Control<"cmdMake">());
    ASSERT_EQ(errors.size(), 1U);
    // The box shows the exception's own message with a full stop added.
    EXPECT_EQ(errors[0], QString::fromUtf8(test::FailingRandomSource::Failure().what()) + QLatin1Char('.'));
    EXPECT_TRUE(w.Control<"txtPassword">()->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), earlier);
    // A beep stands for nothing to draw from, and a failing source must not be mistaken for that.
    EXPECT_EQ(beeps, 0);
}

// Calls back at each paint of the controls that it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(QObject*)> painted) : painted_(std::move(painted)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted_(watched);
        }
        // Returning false passes the event on, so the control still paints itself and the test
        // watches a window that behaves as usual.
        return false;
    }

private:
    std::function<void(QObject*)> painted_;
};

TEST_F(MainWindowTest, IsFirstDrawnWithTheStoredChoicesAndNotAgainWhenTheDesktopActivatesIt)
{
    Store("FixNumber", "16");
    Store("Mark", "1");
    std::vector<QString> lengthsDrawn;
    int symbolBoxPaints = 0;
    // One filter serves both controls. For the length field it keeps the text at each paint, which
    // shows what the user saw; for the symbol box the number of paints is enough.
    PaintWatch watch([&](QObject* control) {
        if (control == window->Control<"numFix">()) {
            lengthsDrawn.push_back(window->Control<"numFix">()->text());
        } else {
            ++symbolBoxPaints;
        }
    });
    // The filters go in before the window is shown; installed after Start they would miss the
    // first paint, the one that matters here.
    TfrmMain& w = Start([&watch](TfrmMain& built) {
        built.Control<"numFix">()->installEventFilter(&watch);
        built.SymbolBox(1)->installEventFilter(&watch);
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Whatever the activation asked to be drawn again is drawn by now.
    QCoreApplication::processEvents();

    // A window that was drawn with the layout's 8 and then again after the load would leave two
    // entries, 8 and 16.
    EXPECT_EQ(lengthsDrawn, std::vector<QString>{QStringLiteral("16")});
    EXPECT_EQ(symbolBoxPaints, 1);
}

TEST_F(MainWindowTest, ASecondActivationLoadsNothingAndKeepsTheFocus)
{
    TfrmMain& w = Start();
    w.Control<"chkKind2">()->setFocus();
    // Counted after the first load, so any read that the next activation made would raise the
    // number.
    const auto readsBefore = backend->NamesOf(BackendCall::Kind::Read).size();

    // Another window has to take the activation away first, since activating a window that is
    // already active would not count as a second time.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    EXPECT_EQ(backend->NamesOf(BackendCall::Kind::Read).size(), readsBefore);
    // Loading again would have moved the focus to the password field, as the first activation does
    // in fixed-length mode.
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"chkKind2">());
}

// Every close saves again from the start. The first failure keeps the window open after its box;
// a store mended meanwhile gets the choice changed after the box, and one that fails again does
// not trap the user: that close shows its box and ends without saving.
struct CloseAfterFailureCase {
    const char* name;
    bool mended;      // the store takes writes again before the second close
    int boxes;        // error boxes after the second close
    const char* kept; // what the store holds of Numeric after it
};

void PrintTo(const CloseAfterFailureCase& c, std::ostream* os) { *os << c.name; }

class CloseAfterFailure : public MainWindowTest, public testing::WithParamInterface<CloseAfterFailureCase> {};

TEST_P(CloseAfterFailure, SavesAgainFromTheStartAndNeverTraps)
{
    const CloseAfterFailureCase& c = GetParam();
    // Alpha stands between NumOption and Numeric in the order of saving, so the failure leaves one
    // of them written and the other not.
    backend->FailWriteOf("Alpha");
    TfrmMain& w = Start();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], QStringLiteral("'Alpha' の設定に失敗しました."));
    // The values before the failing one are written, Numeric after it is not.
    EXPECT_EQ(Saved("NumOption"), "0");
    EXPECT_EQ(Saved("Numeric"), "<missing>");

    if (c.mended) {
        backend->MendWrites();
    }
    // Switches the digits off after the failure. A saved 0 then proves that the second close took
    // the window's present state and not one kept from the first attempt.
    w.Control<"chkKind2">()->click();
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    const auto writes = backend->NamesOf(BackendCall::Kind::Write);
    // Two writes of NumOption, the value before the failing one, show that the second save began
    // from the start and did not go on from where the first had stopped.
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "NumOption"), 2);
    EXPECT_EQ(errors.size(), static_cast<std::size_t>(c.boxes));
    EXPECT_EQ(Saved("Numeric"), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Closes, CloseAfterFailure,
                         testing::Values(CloseAfterFailureCase{"StoreMendedAfterTheBox", true, 1, "0"},
                                         CloseAfterFailureCase{"StoreStillFailing", false, 2, "<missing>"}),
                         [](const testing::TestParamInfo<CloseAfterFailureCase>& info) {
                             return info.param.name;
                         });

// FixNumber and NumOption are read before Alpha and take effect; Numeric and Mark come after it,
// so the boxes keep the layout's states, digits on and symbols off, against what is stored.
TEST_F(MainWindowTest, AWrongTypedValueStopsTheLoadThereAndTheRulesStillHold)
{
    Store("FixNumber", "20");
    Store("NumOption", "1");
    backend->SetOtherType(Section, "Alpha");
    Store("Numeric", "0");
    Store("Mark", "1");
    TfrmMain& w = Start();

    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], QStringLiteral("'Alpha' のデータ型が不正です."));
    EXPECT_EQ(w.Control<"numFix">()->text(), QStringLiteral("20"));
    EXPECT_TRUE(w.Control<"optNum2">()->isChecked());
    EXPECT_TRUE(w.Control<"chkKind2">()->isChecked());
    EXPECT_FALSE(w.Control<"chkKind3">()->isChecked());
    // The rules run even though the load broke off: the fixed field is greyed for the variable
    // length that was read, and the symbols' need for a kind that stayed off.
    EXPECT_FALSE(w.Control<"numFix">()->isEnabled());
    EXPECT_FALSE(w.Control<"chkNeed3">()->isEnabled());
    // Both pools are complete as well, 52 letters and 33 symbols, so the window can generate after
    // a broken load.
    EXPECT_EQ(w.KeptLetterPool().size(), 52U);
    EXPECT_EQ(w.KeptSymbolPool().size(), 33U);
}

// Through the window, as the platform delivers a click: the control under the point gets it.
void ClickInWindow(TfrmMain& w, QWidget* control, QPoint at)
{
    // The point is given in the control's own coordinates, and mapTo turns it into the window's,
    // where Qt then looks for the widget to deliver it to.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, control->mapTo(&w, at));
}

TEST_F(MainWindowTest, AClickAnywhereInACheckBoxOrRadioButtonTogglesIt)
{
    // Symbols must be on, because a disabled box ignores clicks and the loop below expects each
    // check box to answer.
    Store("Mark", "1");
    TfrmMain& w = Start();

    // 80 px into the 97 px «数字», well to the right of its caption.
    QStyleOptionButton option;
    option.initFrom(w.Control<"chkKind2">());
    const QPoint beyondCaption(80, w.Control<"chkKind2">()->height() / 2);
    // Makes sure that the point is one where the style alone would not accept a click; otherwise
    // the clicks below would prove nothing.
    ASSERT_FALSE(w.style()
                     ->subElementRect(QStyle::SE_CheckBoxClickRect, &option, w.Control<"chkKind2">())
                     .contains(beyondCaption));
    ClickInWindow(w, w.Control<"chkKind2">(), beyondCaption);
    EXPECT_FALSE(w.Control<"chkKind2">()->isChecked());
    EXPECT_FALSE(w.Control<"chkNeed2">()->isEnabled());
    ClickInWindow(w, w.Control<"chkKind2">(), beyondCaption);
    EXPECT_TRUE(w.Control<"chkKind2">()->isChecked());

    // Every check box at the right end of its rectangle, twice, so the rules leave the others
    // as they were.
    const auto rightEnd = [](const QWidget* control) {
        return QPoint(control->width() - 2, control->height() / 2);
    };
    int boxes = 0;
    for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
        const bool before = box->isChecked();
        ClickInWindow(w, box, rightEnd(box));
        EXPECT_NE(box->isChecked(), before) << box->objectName().toStdString();
        ClickInWindow(w, box, rightEnd(box));
        EXPECT_EQ(box->isChecked(), before) << box->objectName().toStdString();
        ++boxes;
    }
    // Compared with the number of check boxes in the layout's tables, so a search that found too
    // few boxes, or none, cannot pass unnoticed.
    EXPECT_EQ(boxes, CountOfKinds({"chk"}));
    // optNum2 comes first because optNum1 is selected already, and the cases end with the one
    // selected at the start, so each click has to change the selection.
    for (QRadioButton* radio : {w.Control<"optNum2">(), w.Control<"optNum1">(), w.Control<"optCase1">(),
                                w.Control<"optCase2">(), w.Control<"optCase3">()}) {
        ClickInWindow(w, radio, rightEnd(radio));
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), w.Control<"optCase3">());
}

struct CaseArrow {
    const char* From;
    Qt::Key Key;
    const char* To;
    const char* Letters;
};

// The three buttons form a ring: Up and Left go back, Down and Right go on, and from either end
// the selection comes round to the other. Up from optCase1 gives optCase3, and Down from optCase3
// gives optCase1.
TEST_F(MainWindowTest, ArrowKeysMoveTheCaseSelectionRoundItsGroup)
{
    TfrmMain& w = Start();
    const CaseArrow cases[] = {
        {"optCase3", Qt::Key_Up, "optCase2", "abcdefghijklmnopqrstuvwxyz"},
        {"optCase3", Qt::Key_Left, "optCase2", "abcdefghijklmnopqrstuvwxyz"},
        {"optCase3", Qt::Key_Down, "optCase1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"optCase3", Qt::Key_Right, "optCase1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"optCase1", Qt::Key_Up, "optCase3", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {"optCase1", Qt::Key_Down, "optCase2", "abcdefghijklmnopqrstuvwxyz"},
        {"optCase2", Qt::Key_Right, "optCase3", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {"optCase2", Qt::Key_Left, "optCase1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const CaseArrow& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + QKeySequence(c.Key).toString().toStdString());
        // Found by name at run time, because Control takes the name as a template argument and
        // these names come from a table.
        auto* from = w.findChild<QRadioButton*>(QLatin1String(c.From));
        auto* to = w.findChild<QRadioButton*>(QLatin1String(c.To));
        // Each case sets its own starting button, so it does not depend on where the one before it
        // ended.
        from->setChecked(true);
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), c.Key);
        EXPECT_TRUE(to->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), to);
        EXPECT_EQ(w.KeptLetterPool(), c.Letters);
    }
}

TEST_F(MainWindowTest, ALongPasswordIsShownFromItsFirstCharacter)
{
    Store("FixNumber", "60");
    TfrmMain& w = Start();
    Click(w.Control<"cmdMake">());
    ASSERT_EQ(w.Control<"txtPassword">()->text().size(), 60);
    // The field scrolls its text when it paints.
    w.Control<"txtPassword">()->repaint();
    // Position 0 at the left edge means that the text starts there. QLineEdit puts the caret at
    // the end of a newly set text and would scroll a long one to show that end.
    EXPECT_EQ(
        w.Control<"txtPassword">()->cursorPositionAt(QPoint(4, w.Control<"txtPassword">()->height() / 2)), 0);

    // Copying by hand must give the whole password, including the part that does not fit in the
    // field.
    w.Control<"txtPassword">()->selectAll();
    w.Control<"txtPassword">()->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.Control<"txtPassword">()->text());
}

} // namespace
} // namespace pellox
