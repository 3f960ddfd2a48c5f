using System;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>A copy of one posting on a director's loan account, for the user to tick or untick.</summary>
    public class CCorpLoanPosting
    {
        private const int RefersToPreviousPeriod = 1 << 25;

        private bool m_bCheckButtonState;
        private int m_nPostingFlags;
        private int m_nPostingNumber;
        private uint m_KeyToUnmanagedCollection;
        private double m_Amount;
        private string m_Account = "";
        private string m_Narrative = "";
        private DateTime m_Date;

        public CCorpLoanPosting() { }

        internal CCorpLoanPosting(uint key, NativePosting posting, string narrative)
        {
            m_bCheckButtonState = (posting.Flags & RefersToPreviousPeriod) != 0;
            m_nPostingFlags = posting.Flags;
            m_nPostingNumber = posting.Number;
            m_KeyToUnmanagedCollection = key;
            m_Amount = posting.Amount;
            m_Account = FullAccountText(posting.Account);
            m_Narrative = narrative;
            m_Date = marshal_from_DATE(posting.Date);
        }

        public int PostingNumber { get => m_nPostingNumber; set => m_nPostingNumber = value; }
        public string Account { get => m_Account; set => m_Account = value; }
        public string Narrative { get => m_Narrative; set => m_Narrative = value; }

        /// <summary>The posting's place among those of its director.</summary>
        public uint KeyToUnmanagedCollection
        {
            get => m_KeyToUnmanagedCollection;
            set => m_KeyToUnmanagedCollection = value;
        }

        /// <summary>In pounds; a credit is negative.</summary>
        public double Amount { get => m_Amount; set => m_Amount = value; }

        public double Credit => m_Amount < 0 ? -m_Amount : 0;
        public double Debit => m_Amount >= 0 ? m_Amount : 0;

        /// <summary>A boxed <see cref="DateTime"/>, of which the time of day is dropped.</summary>
        public ValueType Date { get => m_Date; set => m_Date = new DateTime(((DateTime)value).Date.Ticks); }

        /// <summary>As in "5/4/2024". Hosts depend on this spelling.</summary>
        public string FormatedDate => ShortDateText(m_Date);

        /// <summary>The tick, which marks a credit as repaying a loan of the previous period.</summary>
        public bool CheckButtonState { get => m_bCheckButtonState; set => m_bCheckButtonState = value; }

        /// <summary>The ledger's flags. As they are read, one of them follows the tick.</summary>
        public int Postingflags
        {
            get
            {
                UpdatePostingFlag();
                return m_nPostingFlags;
            }
            set => m_nPostingFlags = value;
        }

        /// <summary>Makes the flags agree with the tick.</summary>
        public void UpdatePostingFlag()
        {
            m_nPostingFlags &= ~RefersToPreviousPeriod;
            if (m_bCheckButtonState) m_nPostingFlags |= RefersToPreviousPeriod;
        }
    }
}
