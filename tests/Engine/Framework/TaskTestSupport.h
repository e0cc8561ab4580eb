// Shared pieces of the task tests: an object with every component the stock
// tasks drive, and a probe task that writes when it finishes into a log.
#pragma once

#include "Framework/AlphaComponent.h"
#include "Framework/LocationComponent.h"
#include "Framework/Object.h"
#include "Framework/OrientationComponent.h"
#include "Framework/ScaleComponent.h"
#include "Framework/Task.h"
#include "Framework/VisibleComponent.h"

#include <cstdio>
#include <string>

namespace TaskTest
{
using namespace Brantle;

class TestObject : public Object,
                   public LocationComponent,
                   public ScaleComponent,
                   public AlphaComponent,
                   public OrientationComponent,
                   public VisibleComponent
{
};

// An object with no components at all.
class BareObject : public Object
{
};

// Where probes write, and the number of the frame being run (from 1).
struct Timeline
{
    std::string log;
    int frame = 0;
    int liveProbes = 0;
};

// Finishes after its duration (0: at once) and logs "name@frame+left", left
// being the part of the frame it hands on.
class Probe : public Task
{
public:
    Probe(Timeline& timeline, const char* name, float duration = 0.0f)
        : m_timeline(timeline), m_name(name), m_duration(duration)
    {
        ++m_timeline.liveProbes;
    }
    ~Probe() override { --m_timeline.liveProbes; }

    Task* Clone() const override { return new Probe(m_timeline, m_name, m_duration); }

    TaskStatus Update(Object*, float dt) override
    {
        m_elapsed += dt;
        if (m_elapsed < m_duration)
            return TaskRunning;
        const float used = dt - (m_elapsed - m_duration);
        char text[64];
        std::snprintf(text, sizeof text, "%s%s@%d+%.3f", m_timeline.log.empty() ? "" : " ", m_name,
                      m_timeline.frame, dt - used);
        m_timeline.log += text;
        return TaskStatus::FinishedAfter(used);
    }

private:
    Timeline& m_timeline;
    const char* m_name;
    float m_duration;
    float m_elapsed = 0.0f;
};
} // namespace TaskTest
