using System;
using System.Collections;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>What the directors and the other participants of a CT600A page have in common.</summary>
    /// <typeparam name="TManaged">The handle class that derives from this.</typeparam>
    /// <typeparam name="TLine">The handle class of its lines.</typeparam>
    public abstract class CCorpLoanLines<TManaged, TLine> : CBusinessObjectBaseWrapperT<TManaged>, IEnumerable
        where TManaged : CCorpLoanLines<TManaged, TLine>
        where TLine : CCorpLoanLine<TLine>
    {
        internal CCorpLoanLines(TManaged other) : base(other) { }
        internal CCorpLoanLines(Share share) : base(share) { }

        public uint GetNumberOfItems() => Checked(dovu_Lines_GetNumberOfItems(Self));

        /// <summary>Null past the end.</summary>
        public TLine GetItem(uint index) => CheckedLine(dovu_Lines_GetItem(Self, index));

        /// <summary>Null when no line has the number.</summary>
        public TLine GetItemBySequence(int sequenceNo) => CheckedLine(dovu_Lines_GetItemBySequence(Self, sequenceNo));

        public IEnumerator GetEnumerator() => new Enumerator(this);

        internal abstract TLine CheckedLine(Share result);

        /// <summary>Walks the lines by position, once.</summary>
        public class Enumerator : IEnumerator
        {
            private readonly CCorpLoanLines<TManaged, TLine> m_Collection;
            private uint m_index;
            private bool m_FirstTime = true;

            public Enumerator(CCorpLoanLines<TManaged, TLine> collection)
            {
                m_Collection = collection;
            }

            /// <summary>A new handle on every read; null past the end.</summary>
            public object Current => m_Collection.GetItem(m_index);

            public bool MoveNext()
            {
                if (!m_FirstTime) ++m_index;
                m_FirstTime = false;
                return m_index < m_Collection.GetNumberOfItems();
            }

            public void Reset() => throw new NotImplementedException("A walk cannot be restarted.");
        }
    }
}
