/*
 * Ticks the networks before draining the queue, so callbacks queued by a tick can run in the same
 * frame.
 */
#include "ads/AdNetworkPump.h"

#include "engine/core/Time.h"
#include "standins/adnetworks/MainThreadQueue.h"
#include "standins/adnetworks/StandInNetwork.h"

void AdNetworkPump::OnUpdate() {
    adnetworks::StandInNetwork::TickAll(engine::Time::unscaledDeltaTime());
    adnetworks::MainThreadQueue::Drain();
}
