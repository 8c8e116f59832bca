#include <cstdio>

#include "app/Version.h"

int main() {
    std::printf("%s %s\n", app::kAppName, app::kAppVersion);
    return 0;
}
