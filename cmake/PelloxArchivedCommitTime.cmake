# The time of the commit that a source archive was made from: `git archive` writes it in here
# (export-subst, .gitattributes). In a checkout the placeholder stays, which is no time.
set(PELLOX_ARCHIVED_COMMIT_TIME "$Format:%ct$")
