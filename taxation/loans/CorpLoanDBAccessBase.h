#pragma once

#include <taxation/platform/CountedPtr.h>

#include <utility>

namespace Dovu::BusinessRules::Taxation {

class CCorpLoan;
class CCorpLoanDirector;
class CCorpLoanDirectorCollection;
class CCorpLoanParticipant;
class CCorpLoanParticipantCollection;
class CCorpLoansCollection;

/// A storage strategy for the six loan classes, which hold no storage code of their own. They call it
/// with themselves, so no pointer is ever null.
class DOVU_API CCorpLoanDBAccessBase {
public:
    virtual bool Persist(CCorpLoansCollection* loans) = 0;
    virtual bool Persist(CCorpLoanDirectorCollection* directors) = 0;
    virtual bool Persist(CCorpLoanDirector* director) = 0;
    virtual bool Persist(CCorpLoanParticipantCollection* participants) = 0;
    virtual bool Persist(CCorpLoanParticipant* participant) = 0;
    virtual bool Persist(CCorpLoan* loan) = 0;

    virtual bool Populate(CCorpLoansCollection* loans) = 0;
    virtual bool Populate(CCorpLoanDirectorCollection* directors) = 0;
    virtual bool Populate(CCorpLoanDirector* director) = 0;
    virtual bool Populate(CCorpLoanParticipantCollection* participants) = 0;
    virtual bool Populate(CCorpLoanParticipant* participant) = 0;
    virtual bool Populate(CCorpLoan* loan) = 0;

    virtual bool Delete(CCorpLoansCollection* loans) = 0;
    virtual bool Delete(CCorpLoanDirectorCollection* directors) = 0;
    virtual bool Delete(CCorpLoanDirector* director) = 0;
    virtual bool Delete(CCorpLoanParticipantCollection* participants) = 0;
    virtual bool Delete(CCorpLoanParticipant* participant) = 0;
    virtual bool Delete(CCorpLoan* loan) = 0;

    virtual ~CCorpLoanDBAccessBase() = default;

protected:
    CCorpLoanDBAccessBase() = default;
    CCorpLoanDBAccessBase(const CCorpLoanDBAccessBase&) = default;
};

/// The base through which a `T` reaches its storage strategy. Without one, every operation is false.
template <class T, class Strategy>
class CBusinessObjectBaseImpl {
public:
    CBusinessObjectBaseImpl() = default;
    CBusinessObjectBaseImpl(const CBusinessObjectBaseImpl&) = default;

    /// An object that has a strategy keeps it.
    CBusinessObjectBaseImpl& operator=(const CBusinessObjectBaseImpl& other) {
        if (!m_strategy) m_strategy = other.m_strategy;
        return *this;
    }

    /// The same strategy object, or none on both sides.
    bool operator==(const CBusinessObjectBaseImpl&) const = default;

    counted_ptr<Strategy> GetImpl() const { return m_strategy; }
    void SetImpl(counted_ptr<Strategy> strategy) { m_strategy = std::move(strategy); }

    bool IsSetForCall(T* object) const { return m_strategy && object; }
    bool PopulateImpl(T* object) { return IsSetForCall(object) && m_strategy->Populate(object); }
    bool PersistImpl(T* object) { return IsSetForCall(object) && m_strategy->Persist(object); }
    bool DeleteImpl(T* object) { return IsSetForCall(object) && m_strategy->Delete(object); }

private:
    counted_ptr<Strategy> m_strategy;
};

template <class T>
using LoanStorage = CBusinessObjectBaseImpl<T, CCorpLoanDBAccessBase>;

}  // namespace Dovu::BusinessRules::Taxation
