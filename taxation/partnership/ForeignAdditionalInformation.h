#pragma once

#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/records/ForeignRecords.h>

#include <list>
#include <string>

namespace Dovu::BusinessRules::Taxation {

#define FOREIGN_ADDITIONAL_FIELDS(FIELD)                   \
    FIELD(std::string, AdditionalInfo1, For_Additional1)   \
    FIELD(std::string, AdditionalInfo2, For_Additional2)   \
    FIELD(std::string, AdditionalInfo3, For_Additional3)   \
    FIELD(std::string, AdditionalInfo4, For_Additional4)   \
    FIELD(std::string, AdditionalInfo5, For_Additional5)   \
    FIELD(std::string, AdditionalInfo6, For_Additional6)   \
    FIELD(std::string, AdditionalInfo7, For_Additional7)   \
    FIELD(std::string, AdditionalInfo8, For_Additional8)   \
    FIELD(std::string, AdditionalInfo9, For_Additional9)   \
    FIELD(std::string, AdditionalInfo10, For_Additional10) \
    FIELD(std::string, AdditionalInfo11, For_Additional11) \
    FIELD(std::string, AdditionalInfo12, For_Additional12) \
    FIELD(bool, IsUsingTraditionalAccounting, For_IsUsingTraditionalAccounting)

/// The free text at the end of the foreign pages.
class DOVU_API CForeignAdditionalInformation final
    : public CPartnershipPage<CForeignAdditionalInformation, CPartnerships_For_AdditionalDAO> {
public:
    /// The page holds its stored values at once, if there are any.
    static counted_ptr<CForeignAdditionalInformation> Create(const KOMA_INT_REF& client, long periodRecNo) {
        return Populated(CPartnershipPage::Create(client, periodRecNo));
    }

    /// All twelve lines, empty ones included.
    std::list<std::string> GetAdditionalInfo() const;
    bool HasAdditionalInfoText() const;

    /// Needs both some text and the traditional-accounting flag.
    bool HasData() const { return HasAdditionalInfoText() && m_IsUsingTraditionalAccounting; }

    DOVU_FIELDS(Fields, FOREIGN_ADDITIONAL_FIELDS)
    using CPartnershipPage::CPartnershipPage;
};

}  // namespace Dovu::BusinessRules::Taxation
