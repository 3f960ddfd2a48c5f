#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/DeveloperTaxRecords.h>

namespace Dovu::BusinessRules::Taxation {

/// The profit and losses of one CTAP, in pounds, for group relief from the residential property developer tax.
class DOVU_API CRPDTGroupReliefValues final
    : public CCTAPPage<CRPDTGroupReliefValues, CCorporations_RPDTGroupReliefValuesDAO> {
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, RPDT_GROUP_RELIEF_VALUES_COLUMNS)
};

}  // namespace Dovu::BusinessRules::Taxation
