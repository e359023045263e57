#include "ads/AdNetworkPump.h"

#include "adnetworks/MainThreadQueue.h"
#include "adnetworks/StandInNetwork.h"
#include "engine/core/Time.h"

void AdNetworkPump::OnUpdate() {
    adnetworks::StandInNetwork::TickAll(engine::Time::unscaledDeltaTime());
    adnetworks::MainThreadQueue::Drain();
}
