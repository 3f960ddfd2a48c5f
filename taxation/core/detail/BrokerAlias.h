#pragma once

#include <taxation/core/Broker.h>

namespace Dovu::BusinessRules::Taxation {

/// The library's own short name for the broker. Hosts choose theirs.
using Broker = CTaxBusinessObjectBroker;

}  // namespace Dovu::BusinessRules::Taxation
