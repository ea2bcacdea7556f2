#pragma once
// A diary already imported into a saved project, for the tests of the update import: the
// diary can be changed through the diary program's code, the project through its working copy,
// and an update import run with scripted answers.
#include "importfixture.h"
#include "recordedboxes.h"

#include <QStringList>

namespace woxtest {

// The initial import of the diary, saved at once; false when it did not commit.
bool importInitially(VelmoraWindow &velmora, const QString &diaryPath);

// Runs one update import on a fresh import object, the project counting as saved, and returns
// the texts of every box shown; answers are taken from the recorded boxes' queue.
QStringList runUpdate(VelmoraWindow &velmora, ovxtest::RecordedBoxes &recorded, bool onlyNew, int resultMode = 1,
                      int sourceKind = 0);

// A statement on the project's working copy.
bool projectExec(const QString &sql, const QVariantList &values = QVariantList());

} // namespace woxtest
