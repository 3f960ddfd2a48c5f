#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/DataKeys.h>
#include <taxation/core/Fields.h>

#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The number of the posting entry of a period of account; 0 when the period has none.
class DOVU_API CAPPosting final : public CBusinessObjectBase, public CPeriodDataKey {
public:
    static counted_ptr<CAPPosting> Create(const KOMA_INT_REF& client, long periodRecNo);

    /// Takes the number and keeps this object's key.
    void Copy(const counted_ptr<CAPPosting>& other);

    using CPeriodDataKey::SetClient;
    using CPeriodDataKey::SetPeriodRecNo;

    long GetPostingEntryNumber() const { return m_postingEntryNumber; }
    void SetPostingEntryNumber(long number) { m_postingEntryNumber = number; }

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_postingEntryNumber = 0; }
    /// True also when the period has no entry.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CAPPosting(const KOMA_INT_REF& client, long periodRecNo) : CPeriodDataKey(client, periodRecNo) {}

    long m_postingEntryNumber = 0;
};

#define POSTING_ENTRY_FIELDS(FIELD) \
    FIELD(std::string, PostingCode) \
    FIELD(short, Record_type)       \
    FIELD(long, Entry_no)           \
    FIELD(short, Posting_type)      \
    FIELD(long, Serial_no)          \
    FIELD(long, Key2)

/// One business-tax posting entry. Its collection fills it, all but the chart name.
class DOVU_API CBusinessTaxPostingEntry final : public CStatelessObject {
public:
    static counted_ptr<CBusinessTaxPostingEntry> Create();

    std::string GetChartName() const { return m_chartName; }
    void SetChartName(const std::string& chartName) { m_chartName = chartName; }

    /// Resets only `IsPopulated`.
    void Clear() override { SetPopulated(false); }

private:
    CBusinessTaxPostingEntry() = default;

    std::string m_chartName;
    DOVU_FIELDS(Fields, POSTING_ENTRY_FIELDS)
};

/// A client's business-tax posting entries for one chart. A period counts as posted when the number of its
/// `CAPPosting` is the serial number of one of them.
class DOVU_API CBusinessTaxPostingEntryCollection final : public CBusinessObjectBase {
public:
    /// A read replaces the posting code with the one that the client has for the chart.
    static counted_ptr<CBusinessTaxPostingEntryCollection> Create(const KOMA_INT_REF& client, const std::string& chart,
                                                                  const std::string& postingCode);

    const KOMA_INT_REF& GetClient() const { return m_client; }
    std::string GetChart() const { return m_chart; }
    std::string GetPostingCode() const { return m_postingCode; }

    long Size() const { return static_cast<long>(m_entries.size()); }
    bool GetDoesSerialNoExist(long serialNo) const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// True, with no entries, also when the chart's name is no id of four characters or it has no posting code.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CBusinessTaxPostingEntryCollection(const KOMA_INT_REF& client, const std::string& chart,
                                       const std::string& postingCode)
        : m_client(client), m_chart(chart), m_postingCode(postingCode) {}

    bool ReadPostingCode();

    KOMA_INT_REF m_client;
    std::string m_chart;
    std::string m_postingCode;
    std::vector<counted_ptr<CBusinessTaxPostingEntry>> m_entries;
};

}  // namespace Dovu::BusinessRules::Taxation
