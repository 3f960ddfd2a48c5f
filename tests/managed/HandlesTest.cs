using System;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Threading;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using Dovu.DataAccess.TaxationData;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;
using CTAP = Dovu.BusinessRules.Taxation.ManagedWrapper.CCorpTaxAccountPeriod.CTAPNoWrapper;

namespace Dovu.Tests
{
    public class HandlesTest : Fixture
    {
        [Test]
        public void EveryDeclarationFindsItsExport()
        {
            MethodInfo[] declarations = typeof(CAsset).Assembly.GetTypes()
                .SelectMany(type => type.GetMethods(BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic))
                .Where(method => method.Attributes.HasFlag(MethodAttributes.PinvokeImpl))
                .ToArray();
            Assert.IsNotEmpty(declarations);
            foreach (MethodInfo method in declarations)
            {
                Marshal.Prelink(method);
                Assert.AreEqual(CallingConvention.Cdecl,
                                method.GetCustomAttribute<DllImportAttribute>().CallingConvention, method.Name);
            }
        }

        // A host refers to the data-access assembly too, and would otherwise meet two types of the name.
        [Test]
        public void TheClientReferenceIsOfTheDataAccessAssemblyAlone()
        {
            const string DataAccess = "Dovu.DataAccess.TaxationData";
            Assembly wrapper = typeof(CAsset).Assembly;
            Assert.AreEqual(DataAccess, typeof(KOMAIntRef).Assembly.GetName().Name);
            CollectionAssert.Contains(wrapper.GetReferencedAssemblies().Select(name => name.Name), DataAccess);
            Assert.IsEmpty(wrapper.GetTypes().Where(type => type.Name == nameof(KOMAIntRef)));
        }

        [Test]
        public void ACopySharesTheObjectAndOutlivesItsSource()
        {
            CAsset asset = NewAsset();
            var copy = new CAsset(asset);
            Assert.AreNotEqual(IntPtr.Zero, copy.GetUnmanagedPtr());
            Assert.AreEqual(asset.GetUnmanagedPtr(), copy.GetUnmanagedPtr());

            asset.SetPrice(12.5);
            asset.Dispose();
            asset.Dispose();
            Assert.AreEqual(12.5, copy.GetPrice());
        }

        [Test]
        public void DisposedHandlesRaiseObjectDisposedAndNullArgumentsNullReference()
        {
            CAssetCollection register = Import("");
            CAsset asset = NewAsset(), disposed = NewAsset();
            CCorpLoansCollection loans = Bridge.GetCorpLoansCollection(Company, Period);
            disposed.Dispose();
            loans.Dispose();

            TestDelegate[] disposedCalls =
            {
                () => disposed.GetPrice(),
                () => disposed.GetUnmanagedPtr(),
                () => { var _ = disposed.ReadFaulted; },
                () => new CAsset(disposed),
                () => register.Add(disposed),
                () => Bridge.CreateAsset(disposed),
                () => Bridge.PersistCorpLoansCollection(loans),
            };
            for (int i = 0; i < disposedCalls.Length; ++i)
            {
                Assert.Throws<ObjectDisposedException>(disposedCalls[i], $"call {i} of a disposed handle");
            }
            TestDelegate[] nullCalls =
            {
                () => register.Add(null),
                () => asset.SetDateOfPurchase(null),
                () => Bridge.CreateAsset(null),
                () => Bridge.GetAssetCollection(null, Start, End),
                () => Bridge.GetAssetCollectionFromCSV(null, Start, End, "", out var errors, out var headers),
                () => Bridge.EventAssetsChanged(null, "HARB", Period),
            };
            for (int i = 0; i < nullCalls.Length; ++i)
            {
                Assert.Throws<NullReferenceException>(nullCalls[i], $"call {i} with null");
            }
            Assert.AreEqual(0, register.GetNumberOfAssets());
        }

        [Test]
        public void AHandleWithoutAnObjectNeverReachesTheLibrary()
        {
            var empty = new CCorpLoanParticipant(new CCorpLoanParticipant());
            Assert.AreEqual(IntPtr.Zero, empty.GetUnmanagedPtr());
            Assert.Throws<InvalidOperationException>(() => empty.Name = "Ashby");
            empty.Dispose();
            Assert.Throws<ObjectDisposedException>(() => empty.Name = "Ashby");
        }

        // A leak of the smallest allocation, 32 bytes, would come to over 3 MB.
        [Test]
        public void HandlesMadeAndDisposedLeaveMemoryFlat()
        {
            CAssetCollection register = Import("Group,Description\n1,A description that is kept on the heap");
            AssertHeapStaysFlat(100000, () =>
            {
                using (CAsset asset = register.GetAsset(0))
                using (CAsset copy = Bridge.CreateAsset(asset))
                {
                    copy.GetDescription();
                }
            });
        }

        // Each forgotten asset is the only holder of its text, while the pages' shares are taken on this thread and
        // given back on the finalizer's at the same time.
        [Test]
        public void ForgottenHandlesAreReleasedWhileTheHostKeepsCalling()
        {
            CCorpLoansCollection loans = Bridge.GetCorpLoansCollection(Company, Period);
            CAsset asset = NewAsset();
            asset.SetDescription(new string('x', 500));

            using (new Timer(_ => GC.Collect(), null, 0, 20))
            {
                AssertHeapStaysFlat(20000, () =>
                {
                    Bridge.CreateAsset(asset);
                    CCorpLoan page = loans.GetCorpLoanForCTAP(CTAP.CTAP_SECOND);
                    Assert.AreEqual(6000, page.Directors.GetItem(0).CarriedForward);
                });
            }
        }

        private static void AssertHeapStaysFlat(int rounds, Action round)
        {
            round();
            long before = NativeBytesInUse();
            for (int i = 0; i < rounds; ++i) round();
            Assert.Less(NativeBytesInUse() - before, 1 << 20);
        }

        private static long NativeBytesInUse()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
            HeapFigures heap = mallinfo2();
            return (long)heap.InUse + (long)heap.MappedBytes;
        }

        [DllImport("libc.so.6")]
        private static extern HeapFigures mallinfo2();

        [StructLayout(LayoutKind.Sequential)]
        private struct HeapFigures
        {
            public IntPtr Arena, FreeChunks, FastChunks, Mappings, MappedBytes, Unused, FastBytes, InUse, Free, Top;
        }
    }
}
