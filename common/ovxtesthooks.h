#pragma once
// Hooks through which tests steer a whole program started as a child: linked only into the
// programs the tests start (build/testbin/), never into the shipped ones.
#include <QStringList>

// OVX_TEST_START_LOG names a file to which every start appends its arguments (a JSON array, one
// line); OVX_TEST_EXIT_CODES ("1000,0") ends the event loop at once with its first code and
// leaves the rest for the restarted program. OVX_TEST_ACTIONS ("actionA,actionB", may be empty):
// once the event loop runs, the main window's actions of those names are triggered in order,
// then "ready" is printed as a line on standard output. Nothing happens without them.
void ovxApplyTestStartHook(const QStringList &arguments);
// With OVX_TEST_ANSWER_ALL set, every message box is answered with its first button and written
// to standard error, and every dialog of our own is accepted, so that a
// program started by another one in a test runs without a user. Nothing happens without it.
void ovxApplyTestAnswers();
// With OVX_TEST_STOP_AT naming a step of opening a document (OvxDocumentLifecycle::open), the
// open stops there: the step's name is printed as a line on standard output and the program
// waits for a line on standard input, while the test changes the files. Nothing happens without it.
void ovxApplyTestStops();
