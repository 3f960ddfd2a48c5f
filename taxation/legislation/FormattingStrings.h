#pragma once

#include <taxation/core/BusinessObjectBase.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// Numbers as the host's reports show them, the same in every locale. With `round`, a half in the first
/// place that is not shown goes away from zero; without it, the binary value decides.
class DOVU_API CFormattingStrings final : public CStatelessObject {
public:
    static counted_ptr<CFormattingStrings> Create();

    std::string GetNumberFormatted1DecimalPlace(double value, bool round) const;
    std::string GetNumberFormatted2DecimalPlaces(double value, bool round) const;

    /// The value is in per cent already: 19 gives "19.00%", or "(19.00%)" with brackets.
    std::string GetPercentageFormatted1DecimalPlace(double value, bool round) const;
    std::string GetPercentageFormatted2DecimalPlaces(double value, bool round) const;
    std::string GetPercentageFormatted1DecimalPlacesWithBrackets(double value, bool round) const;
    std::string GetPercentageFormatted2DecimalPlacesWithBrackets(double value, bool round) const;

    /// UTF-8: a pound sign and up to ten significant digits. The first gives no text for zero.
    std::string GetMonetaryValue(double value) const;
    std::string GetMonetaryValueAllowZeroes(double value) const;

private:
    CFormattingStrings() = default;
};

}  // namespace Dovu::BusinessRules::Taxation
