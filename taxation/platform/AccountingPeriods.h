#pragma once

#include <taxation/platform/Export.h>

#include <cstddef>
#include <vector>

namespace Dovu::DataAccess::TaxationData {
class CAccountPeriodDAQuery;
}

namespace Dovu::Platform {

/// The period type of an annual period of account.
inline constexpr int kAnnualPeriod = 1;

/// A client, by internal id, as the period cursor takes it.
struct qper_CLIENT {
    explicit qper_CLIENT(unsigned long internalId) : internalId(internalId) {}
    unsigned long internalId;
};

/// A business accounting period (BAP). A default one is not valid.
class DOVU_API qper_BAP {
public:
    qper_BAP() = default;

    bool is_valid() const { return m_recordNumber != 0; }

    /// The period's record number.
    unsigned long BAP() const { return m_recordNumber; }
    long client() const { return m_client; }
    long period_end_date() const { return m_endDate; }
    int period_type() const { return m_type; }

    /// The tax year of a day: the year of the first 5 April on or after it. 0 for the empty date.
    static int ends_in_tax_year(long date);
    int ends_in_tax_year() const { return ends_in_tax_year(m_endDate); }

    /// Becomes the stored period with this record number; false, and not valid, when there is none.
    bool assign(unsigned long recordNumber, bool = false);

private:
    friend class qper_BAP_FCB;

    static std::vector<qper_BAP> Find(DataAccess::TaxationData::CAccountPeriodDAQuery& query);

    unsigned long m_recordNumber = 0;
    long m_client = 0;
    long m_endDate = 0;
    int m_type = 0;
};

/// A cursor over a client's periods, in order of end date.
///
/// Each call returns whether it found a period, and otherwise leaves `period` not valid. A read that
/// fails, or finds a period that ends on no date of the calendar, throws `StorageError`. The unnamed
/// flags have no effect.
class DOVU_API qper_BAP_FCB {
public:
    /// Walk the periods of every type.
    bool first_by_client(unsigned long client, qper_BAP& period, bool = false);
    bool next_by_client(unsigned long client, qper_BAP& period);

    bool first_by_client(const qper_CLIENT& client, qper_BAP& period, int periodType, bool = false);

    /// The neighbours of `current` among its client's periods of the same type.
    bool next_period(const qper_BAP& current, qper_BAP& period, bool = true);
    bool previous_period(const qper_BAP& current, qper_BAP& period, bool = true);

    /// The period of the type that contains the date.
    bool find_for_date(unsigned long client, long date, bool, int periodType, qper_BAP& period, bool = false);

private:
    bool Step(const qper_BAP& current, std::ptrdiff_t step, qper_BAP& period);
    void Load(long client);
    void Load(long client, int periodType);
    bool MoveTo(std::ptrdiff_t position, qper_BAP& period);

    std::vector<qper_BAP> m_periods;
    std::ptrdiff_t m_position = 0;
};

/// When a business came into being and when it traded, as day numbers; 0 where none is recorded.
struct BusinessDates {
    long incorporated = 0;
    long tradeBegun = 0;
    long tradeEnded = 0;

    bool operator==(const BusinessDates&) const = default;
};

/// Throws `StorageError` when a read fails, or a date is stored that is no date of the calendar.
DOVU_API BusinessDates ReadBusinessDates(long client);

/// A client's first period starts at incorporation, or else when trade began, or else twelve months
/// before it ends.
DOVU_API long StartOfFirstPeriod(const BusinessDates& dates, long periodEnd);

/// The first day of a stored period.
DOVU_API long StartOfPeriod(const qper_BAP& period);

}  // namespace Dovu::Platform
