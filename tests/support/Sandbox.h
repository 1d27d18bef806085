#pragma once

#include <QTemporaryDir>

namespace zeb::test {

/// Made before the application. It gives the process a screen of 1366 x 768 that nobody sees, a Russian
/// locale and a home folder of its own, where the files that belong beside the program go.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir m_home;
};

} // namespace zeb::test
