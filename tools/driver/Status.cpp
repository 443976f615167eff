/*
 * Collects a snapshot of the running game into one JSON object: three helpers add their keys to it
 * first, and the rest is read from the world and the driver here.
 */
#include "platform/scene/Time.h"
#include "platform/ui/UiView.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

int CountObjects() {
    int count = 0;
    // Inactive objects are counted too.
    World::Walk(Inactive::Include, [&](SceneObject&) { ++count; });
    return count;
}

Json ViewNames() {
    Json::Array names;
    for (const Ref<UiView> view : UiView::OnScreen()) names.emplace_back(view->Name());
    return names;
}

}  // namespace

Json Status(const Driver& driver) {
    Json status;
    AddFrameworkStatus(status);
    AddGameplayStatus(status);
    AddPawnWatchStatus(driver.pawnWatch, status);
    status["timeScale"] = Time::Scale();
    status["views"] = ViewNames();
    status["objects"] = CountObjects();
    status["errors"] = driver.ErrorCount();
    return status;
}

}  // namespace kavrel
