#pragma once

#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/records/PartnershipRecords.h>

// The trading-income pages of the partnership return. What their text codes mean is the host's affair.

namespace Dovu::BusinessRules::Taxation {

#define GRANT_CLAIM_FIELDS(FIELD) FIELD(double, AmountIncorrectlyClaimed, IncorrectGrantClaimAmount)

/// Support grants that the partnership claimed and was not entitled to.
class DOVU_API CGrantClaim final : public CPartnershipPage<CGrantClaim, CPartnerships_TrInc_GrantClaimsDAO> {
    using CPartnershipPage::CPartnershipPage;
    DOVU_FIELDS(Fields, GRANT_CLAIM_FIELDS)
};

/// The details of the trade and its accounts. The host stores them; the page only reads.
class DOVU_API CPartnershipBusinessDetails final
    : public CPartnershipPage<CPartnershipBusinessDetails, CPartnerships_TrInc_BusinessDetailsDAO> {
public:
    /// True only for the stored text "Y".
    bool GetProvisional() const { return m_provisional; }
    void SetProvisional(bool provisional) { m_provisional = provisional; }

    void Clear() override;
    bool Persist() override { return false; }

    DOVU_FIELDS(Fields, PARTNERSHIP_DETAILS_VALUES)
    using CPartnershipPage::CPartnershipPage;

    void Load(const CPartnerships_TrInc_BusinessDetailsDAO& record) override;

    bool m_provisional = false;
};

/// Who signs the return, and which supplementary pages go with it.
class DOVU_API CPartnershipDeclaration final
    : public CPartnershipPage<CPartnershipDeclaration, CPartnerships_TrInc_DeclarationDAO> {
public:
    /// Hosts depend on this spelling.
    void SetCoronaSuppportPaymentsReceived(std::string answer) { SetCoronaSupportPaymentsReceived(std::move(answer)); }

    /// Whether either business premises renovation amount is other than 0.
    bool AnyBPRDataPresent() const;

    DOVU_FIELDS(Fields, PARTNERSHIP_DECLARATION_COLUMNS)
    using CPartnershipPage::CPartnershipPage;
};

/// The trade's income, its expenses (E) and the disallowable part of them (D). The host stores them;
/// the page only reads.
class DOVU_API CPartnershipIncomeAndExpenses final
    : public CPartnershipPage<CPartnershipIncomeAndExpenses, CPartnerships_TrInc_IncomeAndExpensesDAO> {
public:
    /// Whether more is disallowed than was spent.
    bool doesBox366Exceed346Plus347Plus348Plus364() const;

    bool Persist() override { return false; }

    DOVU_FIELDS(Fields, PARTNERSHIP_INCOME_COLUMNS)
    using CPartnershipPage::CPartnershipPage;
};

#define PARTNERSHIP_TAX_ADJUSTMENTS_FIELDS(FIELD) \
    FIELD(double, PersonalUse)                    \
    FIELD(double, TotalAdditions)                 \
    FIELD(double, DeductionsFromNet)              \
    FIELD(double, NetBusinessProfit)              \
    FIELD(double, CapitalAllowances)              \
    FIELD(double, BalancingCharges)               \
    FIELD(double, AdjustedProfits)                \
    FIELD(double, FarmersAveraging)               \
    FIELD(double, TotalPrivateExpenses, TotalPrivExpenses)

/// The steps from the net profit to the profit for tax. The host stores them; the page only reads.
class DOVU_API CPartnershipTaxAdjustments final
    : public CPartnershipPage<CPartnershipTaxAdjustments, CPartnerships_TrInc_TaxToProfitDAO> {
public:
    bool Persist() override { return false; }

    DOVU_FIELDS(Fields, PARTNERSHIP_TAX_ADJUSTMENTS_FIELDS)
    using CPartnershipPage::CPartnershipPage;
};

}  // namespace Dovu::BusinessRules::Taxation
