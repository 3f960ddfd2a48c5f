#pragma once

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// Tries any bytes as a CSV file, as the values of an asset that is exported, as a date and as an account.
/// Throws `std::logic_error`, naming the property, when one does not hold.
void CheckParserProperties(const std::string& input);

}  // namespace Dovu::BusinessRules::Taxation
