#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Identifiers.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// A person's part in a business. Dates are day numbers, 0 where none is recorded.
class DOVU_API CInvolvementBase : public CBusinessObjectBase {
public:
    CInvolvementBase() = default;
    CInvolvementBase(const KOMA_INT_REF& business, const KOMA_INT_REF& involved, long involvementNo, long dateStarted,
                     const KOMA_AUDIT& created, long acOrder);

    const KOMA_INT_REF& GetBusiness() const { return m_business; }
    const KOMA_INT_REF& GetInvolved() const { return m_involved; }
    /// 0 until a host sets it: it is not read from the record, and `Clear` keeps it.
    unsigned short GetType() const { return m_type; }
    long GetInvolvementNo() const { return m_involvementNo; }
    long GetDateStarted() const { return m_dateStarted; }
    const KOMA_AUDIT& GetCreated() const { return m_created; }
    long GetACOrder() const { return m_acOrder; }

    void SetBusiness(const KOMA_INT_REF& business) { m_business = business; }
    void SetInvolved(const KOMA_INT_REF& involved) { m_involved = involved; }
    void SetType(unsigned short type) { m_type = type; }
    void SetInvolvementNo(long number) { m_involvementNo = number; }
    void SetDateStarted(long date) { m_dateStarted = date; }
    void SetCreated(const KOMA_AUDIT& stamp) { m_created = stamp; }
    void SetACOrder(long order) { m_acOrder = order; }

    /// An involvement is filled by its collection: it is neither read nor stored by itself.
    void Clear() override;
    bool Populate() override { return false; }
    bool Persist() override { return false; }

private:
    KOMA_INT_REF m_business;
    KOMA_INT_REF m_involved;
    unsigned short m_type = 0;
    long m_involvementNo = 0;
    long m_dateStarted = 0;
    KOMA_AUDIT m_created;
    long m_acOrder = 0;
};

/// A director of a company, or a partner or the proprietor of an unincorporated business.
class DOVU_API CDirector final : public CInvolvementBase {
public:
    CDirector() = default;
    CDirector(const KOMA_INT_REF& business, const KOMA_INT_REF& involved, long involvementNo, long dateStarted,
              const KOMA_AUDIT& created, long dateEnded, long acOrder)
        : CInvolvementBase(business, involved, involvementNo, dateStarted, created, acOrder), m_dateEnded(dateEnded) {}

    /// 0 while the person is still involved.
    long GetDateEnded() const { return m_dateEnded; }
    void SetDateEnded(long date) { m_dateEnded = date; }

    void Clear() override;

private:
    long m_dateEnded = 0;
};

/// The directors or partners of a business, past and present, in order of involvement number.
/// A copy shares them. A lookup that finds nothing gives an empty handle.
class DOVU_API CDirectorCollection final : public CBusinessObjectBase {
public:
    CDirectorCollection() = default;
    explicit CDirectorCollection(const KOMA_INT_REF& business) : m_business(business) {}

    const KOMA_INT_REF& GetBusiness() const { return m_business; }
    void SetBusiness(const KOMA_INT_REF& business) { m_business = business; }

    unsigned GetNumberOfItems() const { return static_cast<unsigned>(m_directors.size()); }
    const std::vector<counted_ptr<CDirector>>& GetItems() const { return m_directors; }
    auto begin() const { return m_directors.begin(); }
    auto end() const { return m_directors.end(); }

    counted_ptr<CDirector> GetItem(unsigned index) const { return HandleAt(m_directors, index); }
    counted_ptr<CDirector> GetDirectorByInvolvementNo(long involvementNo) const;

    /// Whether a term of office shares a day with the period. An end of 0 is no end.
    bool IsDirectorDateInPeriod(long dateStarted, long dateEnded, long periodStart, long periodEnd) const;

    /// Appends those in office on any day of the period to what `active` holds.
    void GetActiveDirectorsCollection(std::vector<counted_ptr<CDirector>>& active, long periodStart,
                                      long periodEnd) const;
    int GetNumberOfActiveDirectorsInPeriod(long periodStart, long periodEnd) const;

    /// Whether anyone started or left on one of these days, which the caller takes as the part of a
    /// tax year that its accounting period does not cover.
    bool DirectorPresentInTaxYearButNotInAP(long firstDay, long lastDay) const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// True also when the business has none.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    void Add(counted_ptr<CDirector> director) { m_directors.push_back(std::move(director)); }

    std::vector<counted_ptr<CDirector>> m_directors;
    KOMA_INT_REF m_business;
};

/// Makes directors and their collections.
class DOVU_API CInvolvementsFactory {
public:
    static counted_ptr<CDirector> CreateDirector(const KOMA_INT_REF& business, const KOMA_INT_REF& involved,
                                                 long involvementNo, long dateStarted, const KOMA_AUDIT& created,
                                                 long dateEnded, long acOrder);

    /// Not populated yet.
    static counted_ptr<CDirectorCollection> CreateDirectorCollection(const KOMA_INT_REF& business);
};

}  // namespace Dovu::BusinessRules::Taxation
