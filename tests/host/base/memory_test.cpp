// The tracked allocator and parameter blocks.
#include "tests/driver/fixture.h"

#include "platform/glifora2.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"

#include <cstring>
#include <thread>
#include <vector>

namespace {

// Tests the allocator by taking and releasing blocks and comparing the count of live ones, and
// tests parameter blocks by reading their packed bytes back. A release needs the pointer's address
// and the size first asked for: when it succeeds the pointer becomes null, and when it is refused
// an internal error is reported and the block stays live. Tests of bad releases therefore keep a
// second copy of the address and still free the block properly afterwards.
class Memory : public vktest::Fixture
{
};

// The bytes are copied because packed values may lie at offsets unsuitable for their type, such as
// a uint64_t at offset 4. Nothing checks the range: the caller keeps the offset plus the size of T
// within the block.
template <class T>
T read_at(const bloque_parametros_t* bloque, size_t desplazamiento)
{
    T valor{};
    std::memcpy(&valor, qzarspy_bloque_bytes(bloque) + desplazamiento, sizeof valor);
    return valor;
}

int sample_function(int x)
{
    return x + 1;
}

TEST_F(Memory, CountsLiveBlocksAndClearsThePointer)
{
    const uint64_t antes = qzarspy_bloques_vivos();
    void* a = qzarspy_nousar_malloc(24);
    // A block of zero bytes is still a block: it has an address of its own, counts as live and
    // must be released with size 0.
    void* b = qzarspy_nousar_malloc(0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(qzarspy_bloques_vivos(), antes + 2);
    std::memset(a, 0xAB, 24);
    qzarspy_nousar_free_pp(&a, 24);
    qzarspy_nousar_free_pp(&b, 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);

    void* nulo = nullptr;
    qzarspy_nousar_free_pp(&nulo, 8); // tolerated
}

TEST_F(Memory, AWrongSizeOnReleaseIsReportedAndFreesNothing)
{
    void* bloque = qzarspy_nousar_malloc(16);
    // The address is kept so that the test can see that a refused release leaves the pointer
    // unchanged.
    void* guardado = bloque;
    qzarspy_nousar_free_pp(&bloque, 8);
    expect_internal_error("size given on release (8) == size allocated (16)");
    EXPECT_EQ(bloque, guardado);
    std::memset(bloque, 0, 16); // still ours: the sanitizer would object otherwise
    qzarspy_nousar_free_pp(&bloque, 16);
    EXPECT_EQ(bloque, nullptr);
}

TEST_F(Memory, AStaleOrForeignAddressIsReported)
{
    void* bloque = qzarspy_nousar_malloc(4);
    // Releasing through one pointer clears only that one, so the copy goes on holding the old
    // address.
    void* copia = bloque;
    qzarspy_nousar_free_pp(&bloque, 4);
    qzarspy_nousar_free_pp(&copia, 4);
    expect_internal_error("already freed");

    int local = 0;
    void* ajeno = &local;
    qzarspy_nousar_free_pp(&ajeno, sizeof local);
    expect_internal_error("not allocated");
}

TEST_F(Memory, AnAddressInsideOrJustPastABlockIsReportedAndFreesNothing)
{
    // Small blocks and one larger than any the allocator keeps in chunks.
    for (const size_t tamanyo : {size_t{1}, size_t{40}, size_t{2032}, size_t{5000}}) {
        SCOPED_TRACE(tamanyo);
        const uint64_t antes = qzarspy_bloques_vivos();
        auto* bloque = static_cast<char*>(qzarspy_nousar_malloc(tamanyo));
        // These addresses lie one byte after the start, just past the end, and 16 bytes before the
        // block. With size 1 the first two are the same address. None of them is the start of the
        // block, so the right size does not help.
        for (char* ajeno : {bloque + 1, bloque + tamanyo, bloque - 16}) {
            void* p = ajeno;
            qzarspy_nousar_free_pp(&p, tamanyo);
            expect_internal_error("not allocated");
            EXPECT_EQ(p, ajeno);
        }
        std::memset(bloque, 0x5A, tamanyo); // still ours and whole
        void* p = bloque;
        // The address is right and the size one byte too large. The release is refused, p is kept,
        // and the count stays at antes + 1 until the correct call.
        qzarspy_nousar_free_pp(&p, tamanyo + 1);
        expect_internal_error("size given on release");
        EXPECT_EQ(qzarspy_bloques_vivos(), antes + 1);
        qzarspy_nousar_free_pp(&p, tamanyo);
        EXPECT_EQ(qzarspy_bloques_vivos(), antes);
        // p was cleared by the good release, but bloque still has the address and serves for the
        // stale one.
        void* otra_vez = bloque;
        qzarspy_nousar_free_pp(&otra_vez, tamanyo);
        expect_internal_error("already freed");
    }
}

TEST_F(Memory, AStaleReleaseIsCaughtAfterBlocksOfItsSizeWereTakenAgain)
{
    void* bloque = qzarspy_nousar_malloc(24);
    void* guardado = bloque;
    qzarspy_nousar_free_pp(&bloque, 24);
    // None of the 32 new blocks of the same size may get the old address. If one did, the stale
    // release below would look valid and free a block in use.
    std::vector<void*> nuevos(32);
    for (void*& n : nuevos) {
        n = qzarspy_nousar_malloc(24);
        EXPECT_NE(n, guardado);
    }
    qzarspy_nousar_free_pp(&guardado, 24);
    expect_internal_error("already freed");
    for (void*& n : nuevos)
        qzarspy_nousar_free_pp(&n, 24);
}

TEST_F(Memory, BlocksTakenOnSomeThreadsAreFreedOnOthers)
{
    const uint64_t antes = qzarspy_bloques_vivos();
    constexpr size_t por_hilo = 20000, num_hilos = 4;
    std::vector<std::vector<void*>> bloques(num_hilos, std::vector<void*>(por_hilo));
    // The size depends on the index alone and runs from 0 to 2999, so the thread that frees a
    // block can work it out again without having it stored.
    const auto tamanyo = [](size_t i) { return i % 3000; };
    {
        // The threads are joined inside this scope, so all the blocks are written before anyone
        // counts or frees them. Destroying a thread that can still be joined would end the
        // program.
        std::vector<std::thread> hilos;
        for (size_t h = 0; h < num_hilos; ++h)
            hilos.emplace_back([&, h] {
                for (size_t i = 0; i < por_hilo; ++i) {
                    bloques[h][i] = qzarspy_nousar_malloc(tamanyo(i));
                    std::memset(bloques[h][i], static_cast<int>(h), tamanyo(i));
                }
            });
        for (std::thread& t : hilos)
            t.join();
    }
    EXPECT_EQ(qzarspy_bloques_vivos(), antes + por_hilo * num_hilos);
    std::vector<std::thread> hilos;
    // Thread h frees the list of thread h + 1, and the last thread takes list 0. Each list has
    // just one thread on it, so the vectors need no lock.
    for (size_t h = 0; h < num_hilos; ++h)
        hilos.emplace_back([&, h] {
            // Each thread frees another's blocks, from the last.
            std::vector<void*>& suyos = bloques[(h + 1) % num_hilos];
            for (size_t i = por_hilo; i-- > 0;)
                qzarspy_nousar_free_pp(&suyos[i], tamanyo(i));
        });
    for (std::thread& t : hilos)
        t.join();
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
    for (const std::vector<void*>& v : bloques)
        for (void* b : v)
            EXPECT_EQ(b, nullptr);
}

TEST_F(Memory, TextsAreFreedByTheirBlockSizeNotTheirLength)
{
    // A text shortened by its owner, and one library freeing another's text.
    WCHAR* wide = glifora2_ANSI_a_UNICODE("a longer text");
    // The text now ends after one letter, but its block keeps the size it was allocated with. A
    // release that measured the text would give the wrong size and be refused.
    wide[1] = 0;
    widestr_nousar_destruye(&wide, "test", __LINE__);
    EXPECT_EQ(wide, nullptr);

    char* ansi = nousar_formatea("%d apples", 12);
    ansi[0] = 0;
    glifora2_destruye_ANSI(&ansi);
    EXPECT_EQ(ansi, nullptr);

    WCHAR* nulo = nullptr;
    widestr_nousar_destruye(&nulo, "test", __LINE__);
}

TEST_F(Memory, AssigningADoublePointerHandsTheValueOver)
{
    int valor = 3;
    void* p = &valor;
    // The pointer is moved and not copied: the caller gets the address and the source becomes
    // null, so only one holder is left.
    EXPECT_EQ(qzarspy_nousar_asigna_doble_puntero(&p), &valor);
    EXPECT_EQ(p, nullptr);
}

TEST_F(Memory, ParametersArePackedWithoutGaps)
{
    int objeto = 0;
    // The count comes first, then a width and a value for each parameter. Widths 4, 8, 2, 8 and 8
    // put the values at offsets 0, 4, 12, 14 and 22, with 30 bytes in all.
    bloque_parametros_t* bloque = qzarspy_parametro(5, 4, uint32_t{0xA1B2C3D4}, 8, uint64_t{0x1122334455667788}, 2,
                                                    qzbool{CIERTO}, 8, 2.5, 8, &objeto);
    ASSERT_NE(bloque, nullptr);
    EXPECT_EQ(qzarspy_bloque_num_valores(bloque), 5u);
    EXPECT_EQ(qzarspy_bloque_tamanyo(bloque), 4u + 8 + 2 + 8 + 8);
    EXPECT_EQ(read_at<uint32_t>(bloque, 0), 0xA1B2C3D4u);
    EXPECT_EQ(read_at<uint64_t>(bloque, 4), 0x1122334455667788u);
    EXPECT_EQ(read_at<qzbool>(bloque, 12), CIERTO);
    EXPECT_EQ(read_at<double>(bloque, 14), 2.5);
    EXPECT_EQ(read_at<uintptr_t>(bloque, 22), reinterpret_cast<uintptr_t>(&objeto));
    qzarspy_bloque_destruye(&bloque);
    EXPECT_EQ(bloque, nullptr);

    bloque = qzarspy_parametro(2, 4, 7u, 8, &objeto);
    EXPECT_EQ(qzarspy_bloque_tamanyo(bloque), 12u);
    qzarspy_bloque_destruye(&bloque);
}

TEST_F(Memory, NarrowValuesAndNullsAndFunctionsFitTheirWidths)
{
    // A float widens to a double; a negative int keeps its bits in 4 bytes;
    // a function pointer and nullptr take 8 bytes.
    bloque_parametros_t* bloque =
        qzarspy_parametro(5, 8, 1.25f, 4, -2, 1, uint8_t{0xFE}, 8, &sample_function, 8, nullptr);
    ASSERT_EQ(qzarspy_bloque_tamanyo(bloque), 8u + 4 + 1 + 8 + 8);
    EXPECT_EQ(read_at<double>(bloque, 0), 1.25);
    EXPECT_EQ(read_at<int32_t>(bloque, 8), -2);
    EXPECT_EQ(read_at<uint8_t>(bloque, 12), 0xFE);
    // Calling the pointer read from offset 13 shows that all of its bytes went through the block
    // intact.
    const auto funcion = read_at<int (*)(int)>(bloque, 13);
    EXPECT_EQ(funcion(1), 2);
    EXPECT_EQ(read_at<uint64_t>(bloque, 21), 0u);
    qzarspy_bloque_destruye(&bloque);
}

TEST_F(Memory, BadPairsAreAnInternalError)
{
    // Three pairs are announced and only two given, so no block is made.
    EXPECT_EQ(qzarspy_parametro(3, 4, 1u, 8, 2u), nullptr);
    expect_internal_error("pairs");
    EXPECT_EQ(qzarspy_parametro(1, 4, 1.0), nullptr); // a double in 4 bytes
    expect_internal_error("pairs");
    EXPECT_EQ(qzarspy_parametro(1, 16, 1u), nullptr);
    expect_internal_error("pairs");
}

TEST_F(Memory, BlocksCopyTheirBytesAndANullBlockIsEmpty)
{
    uint8_t bytes[3] = {1, 2, 3};
    // The bytes are copied, so the change to the source on the next line does not reach the block.
    // The number of values is taken from the caller: 3 bytes can be declared as 2 values.
    bloque_parametros_t* bloque = qzarspy_nousar_bloque_crea(bytes, sizeof bytes, 2);
    bytes[0] = 9;
    EXPECT_EQ(qzarspy_bloque_bytes(bloque)[0], 1);
    EXPECT_EQ(qzarspy_bloque_tamanyo(bloque), 3u);
    EXPECT_EQ(qzarspy_bloque_num_valores(bloque), 2u);
    qzarspy_bloque_destruye(&bloque);
    // The first call cleared the pointer, so this one receives null and must do nothing.
    qzarspy_bloque_destruye(&bloque);

    EXPECT_EQ(qzarspy_bloque_bytes(nullptr), nullptr);
    EXPECT_EQ(qzarspy_bloque_tamanyo(nullptr), 0u);
    EXPECT_EQ(qzarspy_bloque_num_valores(nullptr), 0u);
}

} // namespace
