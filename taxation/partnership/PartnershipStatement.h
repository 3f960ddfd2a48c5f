#pragma once

#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/records/PartnershipRecords.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// Under which further rules the partnership statement is drawn up.
class DOVU_API CPartnershipStatement final
    : public CPartnershipPage<CPartnershipStatement, CPartnerships_PartnershipStatementDAO> {
public:
    /// The text is no part of the stored key: all statements of a period are the same record.
    static counted_ptr<CPartnershipStatement> Create(const KOMA_INT_REF& client, std::string text, long periodRecNo);

    DOVU_FIELDS(Fields, PARTNERSHIP_STATEMENT_COLUMNS)

    CPartnershipStatement(const KOMA_INT_REF& client, std::string text, long periodRecNo);

    std::string m_text;
};

/// What the user has put in place of a partner's computed share of the profits for one tax year, or in
/// place of the shares of a pair of partners. The order of the pair is part of the key.
class DOVU_API CPartnershipPartnerShareOutOverrides final
    : public CStoredPage<CPartnershipPartnerShareOutOverrides, CPartnerships_PartnerShareOutOverridesForTaxYearDAO> {
public:
    static counted_ptr<CPartnershipPartnerShareOutOverrides> Create(const KOMA_INT_REF& partnership,
                                                                    const KOMA_INT_REF& partner1,
                                                                    const KOMA_INT_REF& partner2, long taxYear);

    const KOMA_INT_REF& GetPartnership() const { return m_partnership; }
    const KOMA_INT_REF& GetPartner1() const { return m_partner1; }
    const KOMA_INT_REF& GetPartner2() const { return m_partner2; }
    long GetTaxYear() const { return m_taxYear; }

    DOVU_FIELDS(Fields, SHARE_OUT_COLUMNS)

    CPartnershipPartnerShareOutOverrides(const KOMA_INT_REF& partnership, const KOMA_INT_REF& partner1,
                                         const KOMA_INT_REF& partner2, long taxYear);

    void Address(CPartnerships_PartnerShareOutOverridesForTaxYearDAO& record) const override;

    KOMA_INT_REF m_partnership;
    KOMA_INT_REF m_partner1;
    KOMA_INT_REF m_partner2;
    long m_taxYear;
};

}  // namespace Dovu::BusinessRules::Taxation
