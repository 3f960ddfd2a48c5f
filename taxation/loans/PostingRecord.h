#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>
#include <taxation/platform/Ledger.h>
#include <taxation/platform/Record.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Dovu::BusinessRules::Taxation {

#define DOVU_DETAIL_POSTING_GETTER(Type, Name)              \
    Returned<DOVU_DETAIL_STORED(Type)> get_##Name() const { \
        return m_##Name;                                    \
    }

#define DOVU_DETAIL_POSTING_MEMBER(Type, Name) DOVU_DETAIL_STORED(Type) m_##Name{};

/// One ledger posting on a director's loan account. Each of `POSTING_CARRIED_FIELDS` has a getter, such
/// as `get_account`, `get_date` and `get_narrative`.
class DOVU_API CPostingRecord : public CBusinessObjectBase {
    template <class T>
    using Returned = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

public:
    /// The flag with which the user marks a credit as repaying a loan of the previous period.
    static constexpr long kRefersToPreviousPeriod = 0x2000000;

    CPostingRecord() = default;
    CPostingRecord(const TLD_POSTING_DATA& data) { *this = data; }
    /// A copy keeps the mark as read, and then goes its own way.
    CPostingRecord(const CPostingRecord& other);
    CPostingRecord& operator=(const CPostingRecord& other);
    CPostingRecord& operator=(const TLD_POSTING_DATA& data);

    /// A posting is filled by its collection: it is neither read nor stored by itself.
    void Clear() override { *this = CPostingRecord(); }
    bool Populate() override { return false; }
    bool Persist() override { return false; }

    long get_number() const { return m_number; }
    /// As posted, or in pounds once an exchange rate has been applied. A credit is negative.
    double get_amount() const { return m_amount; }
    std::string get_vat_desc() const { return m_vat_desc; }

    /// `kRefersToPreviousPeriod` shows only on a credit that is not a balance brought forward.
    long get_flags() const;
    void set_flags(long flags) { m_flags = flags; }

    POSTING_CARRIED_FIELDS(DOVU_DETAIL_POSTING_GETTER)

    bool IsDirectorsBroughtForwardPosting() const;
    bool IsRefersToPreviousPeriodSet() const { return (get_flags() & kRefersToPreviousPeriod) != 0; }
    /// Whether the mark differs from the one read from the ledger or last stored. Only such a mark is
    /// stored, so that a save leaves alone what another writer has marked since.
    bool IsMarkChanged() const { return IsRefersToPreviousPeriodSet() != *m_markAsRead; }
    /// Notes that the ledger holds the mark now. A running save that is undone takes the note back.
    void NoteMarkStored();
    bool HasCreditBalance() const { return m_amount < 0; }
    /// The period's first and last days; a last day of 0 is no end.
    bool IsDateInPeriod(std::pair<long, long> period) const;
    bool IsSameNumber(long number) const { return m_number == number; }

    /// The rate is in units of the accounts' currency to the pound. It always applies to the amount as posted.
    void AdjustAmountByExchangeRate(double rate) { m_amount = CalculateAdjustedAmount(rate); }

private:
    double CalculateAdjustedAmount(double rate) const { return m_postedAmount / rate; }

    long m_number = 0;
    double m_postedAmount = 0;
    POSTING_FIELDS(DOVU_DETAIL_POSTING_MEMBER)
    /// Shared only with a running save, which puts it back if it is undone.
    std::shared_ptr<bool> m_markAsRead = std::make_shared<bool>(false);
};

}  // namespace Dovu::BusinessRules::Taxation
