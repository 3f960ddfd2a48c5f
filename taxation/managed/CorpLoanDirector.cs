using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>A director's line. Unless overwritten, its loan outstanding follows the postings.</summary>
    public class CCorpLoanDirector : CCorpLoanLine<CCorpLoanDirector>
    {
        /// <summary>A further handle to the same native object.</summary>
        public CCorpLoanDirector(CCorpLoanDirector other) : base(other) { }

        internal CCorpLoanDirector(Share share) : base(share) { }

        /// <summary>Whether the director was out of office throughout the CTAP. The setters ignore it.</summary>
        public bool ReadOnly => Checked(dovu_Director_GetReadOnly(Self));

        public int DirectorOrderNumber => Checked(dovu_Director_GetDirectorOrderNumber(Self));

        /// <summary>Copies of the CTAP's postings on the loan accounts; null without a native object.</summary>
        public CCorpLoanPostingCollection GetDirectorPostings()
        {
            if (IsEmpty) return null;
            var postings = new CCorpLoanPostingCollection();
            uint count = Checked(dovu_Director_GetNumberOfPostings(Self));
            for (uint key = 0; key < count; ++key)
            {
                string narrative = CheckedText(dovu_Director_GetPosting(Self, key, out NativePosting posting));
                postings.Add(new CCorpLoanPosting(key, posting, narrative));
            }
            return postings;
        }

        /// <summary>
        /// Takes back the flags of postings from <see cref="GetDirectorPostings"/>, to be stored with the loans. A
        /// null list, or a key that is out of range, changes nothing.
        /// </summary>
        public void UpdateDirectorPostingsFlag(CCorpLoanPostingCollection postings)
        {
            if (IsEmpty || postings == null) return;
            foreach (CCorpLoanPosting posting in postings)
            {
                Checked(dovu_Director_SetPostingFlags(Self, posting.KeyToUnmanagedCollection, posting.Postingflags));
            }
        }
    }
}
