#pragma once

#include <taxation/core/BusinessObjectBase.h>

#include <cstdint>

/// The size of a business, on which its first-year allowances depend. Hosts name it without a namespace.
enum BusinessSize : std::int32_t {
    BUSINESS_SIZE_NOT_RECORDED = 0,
    BUSINESS_SIZE_SMALL = 1,
    BUSINESS_SIZE_MEDIUM = 2,
    BUSINESS_SIZE_LARGE = 3,
    BUSINESS_SIZE_OTHER = 4,  ///< The code "E", or one that is not recognised.
};

namespace Dovu::BusinessRules::Taxation {

/// The size of a business in one period of account, as the broker shares it. It does not see a later
/// write until it is read again.
class DOVU_API CBusinessSizeForPeriod final : public CBusinessObjectBase {
public:
    explicit CBusinessSizeForPeriod(long periodRecNo) : m_periodRecNo(periodRecNo) {}
    static counted_ptr<CBusinessSizeForPeriod> Create(long periodRecNo);

    long GetPeriodNo() const { return m_periodRecNo; }
    BusinessSize GetBusinessSize() const { return m_size; }

    void Clear() override {}
    /// True also when no size is recorded.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    long m_periodRecNo;
    BusinessSize m_size = BUSINESS_SIZE_NOT_RECORDED;
};

/// The same size, for a host to edit and store.
class DOVU_API CBusinessSize final : public CBusinessObjectBase {
public:
    static counted_ptr<CBusinessSize> Create(unsigned long periodRecNo);

    BusinessSize GetBusinessSize() const { return m_size; }
    void SetBusinessSize(BusinessSize size) { m_size = size; }

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// False, with the size unchanged, unless the stored size is small, medium or large.
    bool Populate() override;
    /// "Not recorded" is stored as "E", and so reads back as "other". A number that is no size is not
    /// stored, and gives false.
    bool Persist() override;

private:
    explicit CBusinessSize(unsigned long periodRecNo) : m_periodRecNo(periodRecNo) {}

    unsigned long m_periodRecNo;
    BusinessSize m_size = BUSINESS_SIZE_NOT_RECORDED;
};

}  // namespace Dovu::BusinessRules::Taxation
