// The owner of what a destroy function frees, and the two copies of a text
// that may be null.
#include "tests/driver/fixture.h"

#include "support/memory.h"
#include "support/text.h"

#include "platform/qzarmem.h"

#include <string>

namespace {

class Owners : public vktest::Fixture
{
};

TEST_F(Owners, FreesAtScopeEndUnlessReleased)
{
    // Every count is compared with this starting value, not with 0, so blocks that were alive
    // before the test do not matter.
    const uint64_t antes = qzarspy_bloques_vivos();
    WCHAR* liberado = nullptr;
    {
        const vk::OwnedWide texto{vk::copy_or_null(u"abc")};
        vk::OwnedTexts textos{arr_CreaCADENA_u(0)};
        arr_AppendCADENA_u(textos, u"x");
        vk::OwnedWide dado{vk::copy_or_null(u"dado")};
        // After release() the owner frees nothing at the end of the scope. The block now belongs
        // to the test, which destroys it by hand below.
        liberado = dado.release();
        EXPECT_GT(qzarspy_bloques_vivos(), antes);
    }
    EXPECT_EQ(std::u16string(liberado), u"dado");
    widestr_nousar_destruye(&liberado, "test", __LINE__);
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
}

TEST_F(Owners, ResetFreesAtOnceAndOutTakesAWrittenValue)
{
    const uint64_t antes = qzarspy_bloques_vivos();
    vk::OwnedULongs filas{arr_CreaULong(3)};
    // Frees the array now and leaves the owner holding null, so its destructor has nothing left to
    // free.
    filas.reset();
    EXPECT_EQ(filas.get(), nullptr);
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
    vk::OwnedWide texto{vk::copy_or_null(u"viejo")};
    // out() frees the old text before it hands over the address; the count is back at its start
    // before anything is written. Otherwise the write would overwrite the only pointer to "viejo"
    // and leak it.
    WCHAR** destino = texto.out();
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
    *destino = vk::copy_or_null(u"nuevo");
    EXPECT_EQ(std::u16string(texto.get()), u"nuevo");
}

TEST_F(Owners, MovingHandsOverTheValueWhichIsFreedOnce)
{
    const uint64_t antes = qzarspy_bloques_vivos();
    {
        vk::OwnedWide origen{vk::copy_or_null(u"a")};
        const vk::OwnedWide destino{std::move(origen)};
        EXPECT_EQ(std::u16string(destino.get()), u"a");
        // One block, not two: the move passes the pointer on without copying the text.
        EXPECT_EQ(qzarspy_bloques_vivos(), antes + 1);
    }
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
}

TEST_F(Owners, TheTwoCopiesDifferOnlyOnNull)
{
    const vk::OwnedWide nulo{vk::copy_or_null(nullptr)};
    const vk::OwnedWide vacio{vk::copy_or_empty(nullptr)};
    EXPECT_EQ(nulo.get(), nullptr);
    ASSERT_NE(vacio.get(), nullptr);
    // For null, copy_or_empty still allocates a text, holding just the terminator.
    EXPECT_EQ(vacio.get()[0], 0);
    const WCHAR original[] = u"texto";
    for (WCHAR* (*copia)(const WCHAR*) : {&vk::copy_or_null, &vk::copy_or_empty}) {
        const vk::OwnedWide c{copia(original)};
        // A different address shows a real copy, which the owner can free without touching the
        // literal.
        EXPECT_NE(c.get(), original);
        EXPECT_EQ(std::u16string(c.get()), u"texto");
    }
}

} // namespace
