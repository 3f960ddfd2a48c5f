#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/DataFlagRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define CTAP_DATA_FLAGS_FIELDS(FIELD)                \
    FIELD(bool, CreativeIndustriesUpgrade)           \
    FIELD(bool, AboveTheLineTaxCreditVer1Upgrade)    \
    FIELD(bool, AboveTheLineTaxCreditVer2Upgrade)    \
    FIELD(bool, AboveTheLineTaxCreditVer3Upgrade)    \
    FIELD(bool, ClientIsInUse, ClientInUse)          \
    FIELD(bool, GroupCompaniesWarningShownOnUpgrade) \
    FIELD(bool, CreativeTaxCreditsColumnUpgradeFlag) \
    FIELD(bool, EnhancedExpColumnUpgradeFlag)

/// Which upgrades of one CTAP's data have been made, which warnings have been shown, and whether the client
/// is in use.
class DOVU_API CDataFlags final : public CCTAPPage<CDataFlags, CCorporations_DataFlagsDAO> {
public:
    /// All creative reliefs were once kept in the columns that are now drama's. So a CTAP that has not been
    /// upgraded, and claims for drama alone, may mean another relief.
    bool IsCreativeIndustriesUpgradeWarningRequired(qdt_DATE_VALUE start, qdt_DATE_VALUE end) const;

private:
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, CTAP_DATA_FLAGS_FIELDS)
};

#define SME_RDEC_UPGRADE_FIELDS(FIELD) FIELD(bool, Is2024UpgradeDone, Is_2024_UpgradeDone)

/// Whether one CTAP's data has been upgraded for the 2024 merger of the SME scheme and the expenditure credit.
class DOVU_API CSmeRdecUpgradeFlags final
    : public CCTAPPage<CSmeRdecUpgradeFlags, CCorporations_SmeRdecMerge2024UpgraderDAO> {
public:
    bool HasData() const { return m_Is2024UpgradeDone; }

    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, SME_RDEC_UPGRADE_FIELDS)
};

/// Whether a period of account has a record of stand-alone values. Only the host adds or removes one.
class DOVU_API CStandalone final : public CBusinessObjectBase, public CPeriodDataKey {
public:
    static counted_ptr<CStandalone> Create(const KOMA_INT_REF& client, long periodRecNo);

    /// The clone does not count as populated.
    counted_ptr<CStandalone> Clone() const;
    /// Takes the flag and keeps this object's key.
    void Copy(const counted_ptr<CStandalone>& other);

    bool GetIsStandalone() const { return m_isStandalone; }
    void SetIsStandalone(bool isStandalone) { m_isStandalone = isStandalone; }

    /// Changes nothing.
    void Clear() override {}
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CStandalone(const KOMA_INT_REF& client, long periodRecNo) : CPeriodDataKey(client, periodRecNo) {}

    bool m_isStandalone = false;
};

}  // namespace Dovu::BusinessRules::Taxation
