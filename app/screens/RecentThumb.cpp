/*
 * Passes a press that arrives through the method table on to Click; with no listeners the press
 * does nothing.
 */
#include "app/screens/RecentThumb.h"

namespace app {

void RecentThumb::HandleClick() {
    if (Click.ListenerCount() > 0)
        Click.Raise(myPath);
}

const engine::MethodTable& RecentThumb::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(&Component::Methods()).Add("HandleClick", &RecentThumb::HandleClick);
    return table;
}

}  // namespace app
