#include "platform/scene/Time.h"
#include "tools/driver/Driver.h"

namespace kavrel {
namespace {

int CountObjects() {
    int count = 0;
    World::Walk(Inactive::Include, [&](SceneObject&) { ++count; });
    return count;
}

}  // namespace

Json Status(const Driver& driver) {
    Json status;
    AddFrameworkStatus(status);
    status["timeScale"] = Time::Scale();
    status["objects"] = CountObjects();
    status["errors"] = driver.ErrorCount();
    return status;
}

}  // namespace kavrel
