/*
 * Compares the count of progress stops with the last one seen, and shows the view for four seconds
 * when it has grown.
 */
#include "meta/widgets/SaveFailedNotice.h"

#include <utility>

#include "monetization/exit/ExitView.h"
#include "platform/scene/Time.h"
#include "platform/storage/UserFile.h"
#include "platform/ui/UiView.h"

namespace kavrel {

void SaveFailedNotice::Wake() { m_view = Owner().GetComponent<UiView>(); }

void SaveFailedNotice::Update() {
    if (m_away) return;
    // Brought up to date even under the leaving popup, so a stop told there is not told again
    // afterwards.
    const int stops = std::exchange(m_told, WriteOutcomes::ProgressStops());
    // The leaving popup says itself whether the progress is saved.
    if (ExitView::IsShowing) return m_view->HideAtOnce();
    if (m_told > stops) {
        m_view->Show();
        m_shownFor = 0;
    }
    if (m_view->IsHidden()) return;
    m_shownFor += Time::RealDelta();
    if (m_shownFor >= kShownSeconds) m_view->Hide();
}

}  // namespace kavrel
