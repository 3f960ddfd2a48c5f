/*
 * Describes a group-relief surrender entirely through a field list, with the page behaviour coming
 * from `CCTAPPage`. One macro builds the names of each field, a second lists the fields, and the
 * class expands that list. Totals are stored as they are set: nothing here adds up the losses or
 * compares them with `Total` or `TotalBFwd`.
 */
#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/DeveloperTaxRecords.h>

namespace Dovu::BusinessRules::Taxation {

// Builds four names from one. `TaxRef1` gives the field `TaxRef1`, the record name
// `RPDTGroupReliefSurrenderRecord_TaxRef1` and the accessors `Get_RPDTTaxRef1` and
// `Set_RPDTTaxRef1`, so renaming an entry changes all of them, including those that callers use.
#define RPDT_SURRENDER_FIELD(FIELD, Type, Name) \
    FIELD(Type, Name, RPDTGroupReliefSurrenderRecord_##Name, Get_RPDT##Name, Set_RPDT##Name)

// `FIELD` is itself the name of a macro, handed on through each entry. The notice, consent and
// arrangement entries are `long` and not `bool`, so they can hold codes other than 0 and 1.
#define RPDT_SURRENDER_FIELDS(FIELD)                                \
    RPDT_SURRENDER_FIELD(FIELD, std::string, CompanyName)           \
    RPDT_SURRENDER_FIELD(FIELD, std::string, TaxRef1)               \
    RPDT_SURRENDER_FIELD(FIELD, std::string, TaxRef2)               \
    RPDT_SURRENDER_FIELD(FIELD, std::string, TaxRef3)               \
    RPDT_SURRENDER_FIELD(FIELD, long, APStart)                      \
    RPDT_SURRENDER_FIELD(FIELD, long, APEnd)                        \
    RPDT_SURRENDER_FIELD(FIELD, double, TradingLosses)              \
    RPDT_SURRENDER_FIELD(FIELD, double, Total)                      \
    RPDT_SURRENDER_FIELD(FIELD, double, TotalC2)                    \
    RPDT_SURRENDER_FIELD(FIELD, std::string, Name)                  \
    RPDT_SURRENDER_FIELD(FIELD, std::string, Status)                \
    RPDT_SURRENDER_FIELD(FIELD, long, UseAsNotice)                  \
    RPDT_SURRENDER_FIELD(FIELD, double, NonTradingLosses)           \
    RPDT_SURRENDER_FIELD(FIELD, long, NoticeOfConsentToBeAttached)  \
    RPDT_SURRENDER_FIELD(FIELD, long, SimplifiedArrangementInForce) \
    RPDT_SURRENDER_FIELD(FIELD, double, TotalBFwd)                  \
    RPDT_SURRENDER_FIELD(FIELD, std::string, NameBFwd)              \
    RPDT_SURRENDER_FIELD(FIELD, std::string, StatusBFwd)            \
    RPDT_SURRENDER_FIELD(FIELD, long, UseAsConsentBFwd)             \
    RPDT_SURRENDER_FIELD(FIELD, long, NoticeOfConsentBFwd)          \
    RPDT_SURRENDER_FIELD(FIELD, long, SimplifiedArrangementBFwd)    \
    RPDT_SURRENDER_FIELD(FIELD, double, BFwdTradingLoss)

/// One CTAP's surrender of residential-property-development losses to its group, for losses of the period
/// and for those brought forward (BFwd). The codes are the host's.
class DOVU_API CRPDTGroupReliefSurrender final
    : public CCTAPPage<CRPDTGroupReliefSurrender, CCorporations_RPDTGroupReliefSurrenderRecordDAO> {
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, RPDT_SURRENDER_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
