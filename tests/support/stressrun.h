#pragma once
// The seed and length of a random-steps run. ctest runs each harness's fixed seeds; the
// environment asks for others: OVX_STRESS_SEED=<n> runs that seed alone, OVX_STRESS_SEED=random
// a random one (the harness tells it at the start), OVX_STRESS_STEPS the number of steps.
#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

namespace ovxtest {

// The seed a run was asked for; false (the fixed seeds run) without OVX_STRESS_SEED.
inline bool askedStressSeed(quint32 *seed)
{
    const QString asked = qEnvironmentVariable("OVX_STRESS_SEED");
    if (asked.isEmpty())
        return false;
    bool given = false;
    *seed = asked.toUInt(&given);
    if (!given)
        *seed = QRandomGenerator::global()->generate();
    return true;
}

// OVX_STRESS_STEPS, or the run's own number of steps.
inline int stressSteps(int fixedSteps)
{
    const int steps = qEnvironmentVariableIntValue("OVX_STRESS_STEPS");
    return steps > 0 ? steps : fixedSteps;
}

} // namespace ovxtest
