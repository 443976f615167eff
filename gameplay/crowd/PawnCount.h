/*
 * Polls the size of one team's set on each physics step and rewrites the text only when it differs
 * from the number last shown.
 */
#pragma once

#include "gameplay/crowd/CrowdManager.h"
#include "platform/scene/Type.h"
#include "platform/ui/Text.h"

namespace kavrel {

/// Shows how many pawns a team has.
class PawnCount final : public Component {
public:
    static void Describe(Type<PawnCount>& type) {
        type.Field("m_text", &PawnCount::m_text).Field("m_team", &PawnCount::m_team);
    }

private:
    // Shown unconditionally, because an empty team equals the initial m_lastCount of 0 and
    // PhysicsStep would never write it.
    void Start() override { Show(); }
    void PhysicsStep() override {
        if (Crowd().GetPawnCountInTeam(m_team) != m_lastCount) Show();
    }
    void Show() {
        m_lastCount = Crowd().GetPawnCountInTeam(m_team);
        m_text->SetText(std::to_string(m_lastCount));
    }

    Ref<Text> m_text;
    Team m_team = Team::SURVIVOR;
    int m_lastCount = 0;
};

}  // namespace kavrel
