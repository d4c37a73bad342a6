#include "host/standins/AdNetwork.h"

#include <thread>

namespace host {

void AdNetwork::Advance(double seconds) {
    now += seconds;
    while (!due.empty() && due.begin()->first <= now) due.extract(due.begin()).mapped()();
}

const char* AdNetwork::LoadError(bool interstitial) const {
    if (!IsOnline()) return "no network";
    return Has(interstitial) ? "" : "no fill";
}

void CallFromKitThread(const std::function<void()>& call) { std::thread(call).join(); }

}  // namespace host
