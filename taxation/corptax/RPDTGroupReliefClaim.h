#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/DeveloperTaxRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define RPDT_CLAIM_FIELD(FIELD, Type, Name) \
    FIELD(Type, Name, RPDTGroupReliefClaimsRecord_##Name, Get_RPDT##Name, Set_RPDT##Name)

#define RPDT_CLAIM_FIELDS(FIELD)                               \
    RPDT_CLAIM_FIELD(FIELD, double, ClaimTotal)                \
    RPDT_CLAIM_FIELD(FIELD, long, NonResidentClaim)            \
    RPDT_CLAIM_FIELD(FIELD, std::string, NameAuthorisor)       \
    RPDT_CLAIM_FIELD(FIELD, std::string, NameAuthCompany)      \
    RPDT_CLAIM_FIELD(FIELD, long, AuthDate)                    \
    RPDT_CLAIM_FIELD(FIELD, long, NonResidentClaimOther)       \
    RPDT_CLAIM_FIELD(FIELD, long, NoticeOfConsentToBeAttached) \
    RPDT_CLAIM_FIELD(FIELD, std::string, Status)               \
    RPDT_CLAIM_FIELD(FIELD, double, TotalBFwd)                 \
    RPDT_CLAIM_FIELD(FIELD, std::string, NameAuthoriserBFwd)   \
    RPDT_CLAIM_FIELD(FIELD, std::string, StatusBFwd)           \
    RPDT_CLAIM_FIELD(FIELD, std::string, NameAuthCompanyBFwd)  \
    RPDT_CLAIM_FIELD(FIELD, long, NoticeOfConsentToBeAttachedBFwd)

/// One CTAP's claim to group relief from the residential property developer tax, for losses of the period and
/// for those brought forward (BFwd). The codes are the host's. Hosts depend on both "Authorisor" and "Authoriser".
class DOVU_API CRPDTGroupReliefClaim final
    : public CCTAPPage<CRPDTGroupReliefClaim, CCorporations_RPDTGroupReliefClaimsRecordDAO> {
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, RPDT_CLAIM_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
