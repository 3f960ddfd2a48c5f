using System;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>How much of a loan was repaid, how much was released or written off, and on what day.</summary>
    public class CCorpLoanRepayment : IEquatable<CCorpLoanRepayment>
    {
        private double m_Repaid;
        private double m_Released;
        private int m_Date;

        public CCorpLoanRepayment() { }

        public CCorpLoanRepayment(double repaid, double released, int date)
        {
            m_Repaid = repaid;
            m_Released = released;
            m_Date = date;
        }

        internal CCorpLoanRepayment(NativeRepayment native) : this(native.Repaid, native.Released, native.Date) { }

        public double Repaid { get => m_Repaid; set => m_Repaid = value; }
        public double Released { get => m_Released; set => m_Released = value; }
        public double Total => m_Repaid + m_Released;

        /// <summary>A day number: 1 January 1900 is 1, and 0 is no date.</summary>
        public int Date { get => m_Date; set => m_Date = value; }

        public bool Equals(CCorpLoanRepayment other) =>
            ReferenceEquals(this, other) ||
            (other != null && m_Repaid == other.m_Repaid && m_Released == other.m_Released && m_Date == other.m_Date);

        public override bool Equals(object other) => Equals(other as CCorpLoanRepayment);
        public override int GetHashCode() => Total.GetHashCode() ^ m_Date;

        public static bool operator ==(CCorpLoanRepayment left, CCorpLoanRepayment right) => Equals(left, right);
        public static bool operator !=(CCorpLoanRepayment left, CCorpLoanRepayment right) => !Equals(left, right);

        internal NativeRepayment ToNative() =>
            new NativeRepayment { Repaid = m_Repaid, Released = m_Released, Date = m_Date };
    }
}
