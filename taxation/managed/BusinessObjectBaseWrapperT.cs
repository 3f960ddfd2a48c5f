using System;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>
    /// The base of the handles. Each holds one share of a native business object, which lives until its last
    /// share, managed or native, has been given back. Every getter of a handle gives a new one. Dispose of it
    /// when done; one that is forgotten gives its share back when it is finalized.
    /// </summary>
    /// <remarks>
    /// A member of a disposed handle raises <see cref="ObjectDisposedException"/>, and one of a handle without a
    /// native object <see cref="InvalidOperationException"/>. A native exception arrives as an
    /// <see cref="System.Runtime.InteropServices.ExternalException"/> with its text. Texts are kept as
    /// Windows-1252, in which any other character becomes a question mark.
    /// </remarks>
    /// <typeparam name="TManaged">The handle class that derives from this.</typeparam>
    public abstract class CBusinessObjectBaseWrapperT<TManaged> : IDisposable
        where TManaged : CBusinessObjectBaseWrapperT<TManaged>
    {
        /// <summary>Null once disposed.</summary>
        private Share m_BusinessObjectBasePtr;

        internal CBusinessObjectBaseWrapperT(TManaged other) : this(other.CountedPtr) { }

        /// <summary>Takes the share over.</summary>
        internal CBusinessObjectBaseWrapperT(Share share)
        {
            m_BusinessObjectBasePtr = share;
        }

        /// <summary>One more share, of which the caller disposes.</summary>
        internal Share CountedPtr => IsEmpty ? new Share() : Checked(dovu_Share_Copy(Self));

        internal bool IsEmpty => Live.IsInvalid;

        /// <summary>The share, until the handle is disposed.</summary>
        private Share Live => m_BusinessObjectBasePtr ?? throw new ObjectDisposedException(GetType().Name);

        /// <summary>This handle's own share, to pass to a native call.</summary>
        internal Share Self =>
            IsEmpty ? throw new InvalidOperationException("The handle has no native object.") : m_BusinessObjectBasePtr;

        /// <summary>The address of the native object, valid while it is shared; zero when there is none.</summary>
        public IntPtr GetUnmanagedPtr() => IsEmpty ? IntPtr.Zero : dovu_Share_GetObject(Self);

        /// <summary>
        /// Whether the object's last read met a fault, so that a blank, a zero or a missing line may stand for a stored
        /// figure. <see cref="CTaxBusinessObjectBrokerBridge.FaultReported"/> has told why.
        /// </summary>
        public bool ReadFaulted => Checked(dovu_Share_ReadFaulted(Self));

        /// <summary>Gives the share back. Doing so again is harmless.</summary>
        public void Dispose()
        {
            Dispose(true);
            GC.SuppressFinalize(this);
        }

        protected virtual void Dispose(bool disposing)
        {
            m_BusinessObjectBasePtr?.Dispose();
            m_BusinessObjectBasePtr = null;
        }

        internal T Read<T>(StructGetter<T> getter)
        {
            Checked(getter(Self, out T result));
            return result;
        }

        internal void Write<T>(StructSetter<T> setter, T value) => Checked(setter(Self, ref value));
    }
}
