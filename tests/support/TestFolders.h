#pragma once

#include <QString>

// The folders of the build that tests read and write, found from the test program's own place as the
// client and the store find theirs, so that no path of the building machine is compiled into a test.
namespace testfolders {

// <build>/screens, where the tests leave the pictures of the screens they pass through.
QString screens();
// <build>/runtime, the tests' runtime folder (where the client's single-instance socket lives).
QString runtime();

}  // namespace testfolders
