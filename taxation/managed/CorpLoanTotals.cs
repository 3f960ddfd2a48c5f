using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The totals of a CT600A page and the s455 tax on them, as they stood when they were read.</summary>
    /// <remarks>
    /// The parts before and from a change of rate are 0 unless the CTAP straddles one. A repayment is what was
    /// repaid and what was released together.
    /// </remarks>
    public class CCorpLoanTotals
    {
        private readonly bool m_HasSplitTax;
        private readonly string m_DateToSplitTax = "";
        private readonly NativeTotals m_Amounts;

        public CCorpLoanTotals() { }

        internal CCorpLoanTotals(NativeTotals totals)
        {
            m_HasSplitTax = totals.HasSplitTax != Flag.False;
            m_DateToSplitTax = NativeDateText(totals.DateToSplitTax);
            m_Amounts = totals;
        }

        public bool HasSplitTax => m_HasSplitTax;

        /// <summary>The first day at the new rate, as dd/mm/yyyy; empty unless the CTAP is split.</summary>
        public string DateToSplitTax => m_DateToSplitTax;

        public double TotalBroughtForward => m_Amounts.TotalBroughtForward;
        public double TotalCarriedForward => m_Amounts.TotalCarriedForward;

        public double TotalLoanOutstanding => m_Amounts.TotalLoanOutstanding.Whole;
        public double TotalLoanOutstandingPreSplit => m_Amounts.TotalLoanOutstanding.PreSplit;
        public double TotalLoanOutstandingPostSplit => m_Amounts.TotalLoanOutstanding.PostSplit;

        public double TotalRepaidWithin9Months => m_Amounts.TotalRepaidWithin9Months.Whole;
        public double TotalRepaidWithin9MonthsPreSplit => m_Amounts.TotalRepaidWithin9Months.PreSplit;
        public double TotalRepaidWithin9MonthsPostSplit => m_Amounts.TotalRepaidWithin9Months.PostSplit;

        public double TotalReleasedWithin9Months => m_Amounts.TotalReleasedWithin9Months.Whole;
        public double TotalReleasedWithin9MonthsPreSplit => m_Amounts.TotalReleasedWithin9Months.PreSplit;
        public double TotalReleasedWithin9MonthsPostSplit => m_Amounts.TotalReleasedWithin9Months.PostSplit;

        public double TotalRepaymentWithin9Months => m_Amounts.TotalRepaymentWithin9Months.Whole;
        public double TotalRepaymentWithin9MonthsPreSplit => m_Amounts.TotalRepaymentWithin9Months.PreSplit;
        public double TotalRepaymentWithin9MonthsPostSplit => m_Amounts.TotalRepaymentWithin9Months.PostSplit;

        public double TotalRepaidAfter9Months => m_Amounts.TotalRepaidAfter9Months.Whole;
        public double TotalRepaidAfter9MonthsPreSplit => m_Amounts.TotalRepaidAfter9Months.PreSplit;
        public double TotalRepaidAfter9MonthsPostSplit => m_Amounts.TotalRepaidAfter9Months.PostSplit;

        public double TotalReleasedAfter9Months => m_Amounts.TotalReleasedAfter9Months.Whole;
        public double TotalReleasedAfter9MonthsPreSplit => m_Amounts.TotalReleasedAfter9Months.PreSplit;
        public double TotalReleasedAfter9MonthsPostSplit => m_Amounts.TotalReleasedAfter9Months.PostSplit;

        public double TotalRepaymentAfter9Months => m_Amounts.TotalRepaymentAfter9Months.Whole;
        public double TotalRepaymentAfter9MonthsPreSplit => m_Amounts.TotalRepaymentAfter9Months.PreSplit;
        public double TotalRepaymentAfter9MonthsPostSplit => m_Amounts.TotalRepaymentAfter9Months.PostSplit;

        public double TaxBeforeRelief => m_Amounts.TaxBeforeRelief.Whole;
        public double TaxBeforeReliefPreSplit => m_Amounts.TaxBeforeRelief.PreSplit;
        public double TaxBeforeReliefPostSplit => m_Amounts.TaxBeforeRelief.PostSplit;

        public double ReliefWithin9Months => m_Amounts.ReliefWithin9Months.Whole;
        public double ReliefWithin9MonthsPreSplit => m_Amounts.ReliefWithin9Months.PreSplit;
        public double ReliefWithin9MonthsPostSplit => m_Amounts.ReliefWithin9Months.PostSplit;

        public double ReliefAfter9Months => m_Amounts.ReliefAfter9Months.Whole;
        public double ReliefAfter9MonthsPreSplit => m_Amounts.ReliefAfter9Months.PreSplit;
        public double ReliefAfter9MonthsPostSplit => m_Amounts.ReliefAfter9Months.PostSplit;

        /// <summary>Negative when the reliefs exceed the tax.</summary>
        public double TaxDue => m_Amounts.TaxDue;
    }
}
