/*
 * Builds the keys as a small hierarchy: a client and period at the root, with each derived key
 * adding the fields that narrow it down. Every level defaults its comparison, which compares the
 * base part first and then the level's own members, so the order of declaration is the sort order.
 * Outside code can read and compare a key, while the setters and the blank constructors are left
 * to derived classes.
 */
#pragma once

#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Identifiers.h>

#include <compare>

// The keys that identify business objects. Each is ordered field by field, in the order declared.

namespace Dovu::BusinessRules::Taxation {

/// What every key starts with: a client and one of its periods of account.
class DOVU_API CPeriodDataKey {
public:
    // Virtual, so that an object derived from a key can be destroyed through a pointer to the key.
    virtual ~CPeriodDataKey() = default;

    KOMA_INT_REF GetClient() const { return m_client; }
    long GetPeriodRecNo() const { return m_periodRecNo; }

    // Defaulting this also supplies equality. Swapping the two members below would change the
    // order of every container sorted by a key.
    auto operator<=>(const CPeriodDataKey&) const = default;

protected:
    CPeriodDataKey() = default;
    CPeriodDataKey(const KOMA_INT_REF& client, long periodRecNo) : m_client(client), m_periodRecNo(periodRecNo) {}
    // Protected, so outside code cannot copy a bare period key out of a larger one and lose its
    // other fields. Derived keys still get public copies of their own.
    CPeriodDataKey(const CPeriodDataKey&) = default;
    CPeriodDataKey& operator=(const CPeriodDataKey&) = default;

    // Changing a field of a key that is already filed in an ordered container would break that
    // container's order; take it out first.
    void SetClient(const KOMA_INT_REF& client) { m_client = client; }
    void SetPeriodRecNo(long periodRecNo) { m_periodRecNo = periodRecNo; }

private:
    KOMA_INT_REF m_client;
    long m_periodRecNo = 0;
};

/// One CTAP of a period.
class DOVU_API CCTAPDataKey : public CPeriodDataKey {
public:
    CCTAPDataKey(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CPeriodDataKey(client, periodRecNo), m_ctap(ctap) {}

    CTAPNo GetCTAPNo() const { return m_ctap; }

    auto operator<=>(const CCTAPDataKey&) const = default;

protected:
    CCTAPDataKey() = default;
    void SetCTAPNo(CTAPNo ctap) { m_ctap = ctap; }

private:
    // A key built blank holds this marker until a derived class sets a CTAP.
    CTAPNo m_ctap = CTAP_UNDEFINED;
};

/// One numbered line of a CTAP.
class DOVU_API CCTAPAndSequenceNumberKey : public CCTAPDataKey {
public:
    CCTAPAndSequenceNumberKey(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long sequenceNumber)
        : CCTAPDataKey(client, periodRecNo, ctap), m_sequenceNumber(sequenceNumber) {}

    long GetSequenceNumber() const { return m_sequenceNumber; }

    auto operator<=>(const CCTAPAndSequenceNumberKey&) const = default;

protected:
    CCTAPAndSequenceNumberKey() = default;
    void SetSequenceNumber(long sequenceNumber) { m_sequenceNumber = sequenceNumber; }

private:
    long m_sequenceNumber = 0;
};

/// One trade in a CTAP.
class DOVU_API CCTAPMultipleTradeDataKey : public CCTAPDataKey {
public:
    // The trade comes last, so in a sorted container the trades of one CTAP stand next to each
    // other.
    CCTAPMultipleTradeDataKey(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long multipleTradeID)
        : CCTAPDataKey(client, periodRecNo, ctap), m_multipleTradeID(multipleTradeID) {}

    long GetMultipleTradeID() const { return m_multipleTradeID; }

    auto operator<=>(const CCTAPMultipleTradeDataKey&) const = default;

protected:
    CCTAPMultipleTradeDataKey() = default;
    void SetMultipleTradeID(long multipleTradeID) { m_multipleTradeID = multipleTradeID; }

private:
    long m_multipleTradeID = 0;
};

/// One trade's business-tax period record, whose record type stands for its CTAP.
class DOVU_API CCTAPMultipleTradePeriodDataKey : public CPeriodDataKey {
public:
    // Derives from the period key and not from the CTAP key, so it cannot be passed where a CTAP
    // key is expected, nor compared with one by CTAP.
    CCTAPMultipleTradePeriodDataKey(const KOMA_INT_REF& client, long periodRecNo, int recordType, long multipleTradeID)
        : CPeriodDataKey(client, periodRecNo), m_recordType(recordType), m_multipleTradeID(multipleTradeID) {}

    int GetRecordType() const { return m_recordType; }
    long GetMultipleTradeID() const { return m_multipleTradeID; }

    // Record type outranks trade: within one period, type 1 with trade 9 sorts before type 2 with
    // trade 3.
    auto operator<=>(const CCTAPMultipleTradePeriodDataKey&) const = default;

protected:
    CCTAPMultipleTradePeriodDataKey() = default;
    void SetRecordType(int recordType) { m_recordType = recordType; }
    void SetMultipleTradeID(long multipleTradeID) { m_multipleTradeID = multipleTradeID; }

private:
    int m_recordType = 0;
    long m_multipleTradeID = 0;
};

/// The postings of one director or participant (the involvement) in a period.
class DOVU_API CPostingDataKey : public CPeriodDataKey {
public:
    // The posting entry is unsigned: a caller's -1 would arrive as the largest value and sort
    // after the other entries of the involvement.
    CPostingDataKey(const KOMA_INT_REF& client, long periodRecNo, const KOMA_INT_REF& involvement,
                    unsigned long postingEntry)
        : CPeriodDataKey(client, periodRecNo), m_involvement(involvement), m_postingEntry(postingEntry) {}

    KOMA_INT_REF GetInvolvement() const { return m_involvement; }
    unsigned long GetPostingEntry() const { return m_postingEntry; }

    // Orders by client, period, involvement and then posting entry, which keeps the postings of
    // one involvement together within a period.
    auto operator<=>(const CPostingDataKey&) const = default;

protected:
    CPostingDataKey() = default;
    void SetInvolvement(const KOMA_INT_REF& involvement) { m_involvement = involvement; }
    void SetPostingEntry(unsigned long postingEntry) { m_postingEntry = postingEntry; }

private:
    KOMA_INT_REF m_involvement;
    unsigned long m_postingEntry = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
