#include "meta/widgets/SaveFailedNotice.h"

#include "monetization/exit/ExitView.h"
#include "platform/scene/Time.h"
#include "platform/storage/UserFile.h"
#include "platform/ui/UiView.h"

namespace kavrel {

void SaveFailedNotice::Wake() { m_view = Owner().GetComponent<UiView>(); }

void SaveFailedNotice::Update() {
    if (m_away) return;
    const int stops = WriteOutcomes::ProgressStops();
    if (stops > m_told && !ExitView::IsShowing) {
        m_view->Show();
        m_shownFor = 0;
    }
    m_told = stops;
    if (m_view->IsHidden()) return;
    m_shownFor += Time::RealDelta();
    if (m_shownFor >= kShownSeconds) m_view->Hide();
}

}  // namespace kavrel
