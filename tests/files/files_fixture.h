// A fixture for the file modules: every place of the machine they start from
// lies in the test's own directory. The machine has one drive, "unidad", and
// no desktop or documents directory until a test makes them.
#pragma once

#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "files/pnlfich_interno.h"

#include "platform/qzardir.h"
#include "platform/qzarred.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vktest {

class FilesFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        unidad_ = temp_dir() / "unidad";
        std::filesystem::create_directories(unidad_);
        unidad_w_ = w(unidad_);
        const WCHAR* rutas[] = {unidad_w_.c_str()};
        const uint32_t tipos[] = {vk_tipo_unidad::fija};
        qzardir_prueba_define_unidades(rutas, tipos, 1);
        setenv("XDG_DESKTOP_DIR", (temp_dir() / "sin_escritorio").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (temp_dir() / "sin_documentos").c_str(), 1);
    }
    void TearDown() override
    {
        qzardir_prueba_define_unidades(nullptr, nullptr, 0);
        qzarred_prueba_vacia();
        qzdir_prueba_protege_escritura(nullptr);
        unsetenv("XDG_DESKTOP_DIR");
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("ENPRUEBA");
        Fixture::TearDown();
    }

    /// A directory below the test's own, made with its parents.
    std::filesystem::path dir(const std::filesystem::path& relativa)
    {
        auto p = temp_dir() / relativa;
        std::filesystem::create_directories(p);
        return p;
    }
    static std::u16string w(const std::filesystem::path& p)
    {
        const std::string s = p.string();
        return std::u16string(s.begin(), s.end()); // the tests' paths are ASCII
    }
    static void toca(const std::filesystem::path& p) { std::ofstream(p) << "x"; }
    /// The quick-access file, holding `entradas` as the file panel saves them.
    static std::filesystem::path accesos_rapidos(const std::vector<std::u16string>& entradas)
    {
        ArrCADENA_u l = lista(entradas);
        EXPECT_EQ(vk::pnlfich::pnlfich_graba_accesos_rapidos(l), CIERTO);
        arr_DestruyeCADENA_u(&l);
        WCHAR* ruta = vk::pnlfich::pnlfich_ruta_fichero_accesos_rapidos();
        std::filesystem::path p = vktest::utf8(ruta);
        widestr_nousar_destruye(&ruta, "test", __LINE__);
        return p;
    }
    /// The texts of an array, which is destroyed.
    static std::vector<std::u16string> textos(ArrCADENA_u array)
    {
        std::vector<std::u16string> v;
        for (uint32_t i = 0; i < arr_NumElemsCADENA_u(array); ++i)
            v.emplace_back(arr_GetCADENA_u(array, i));
        arr_DestruyeCADENA_u(&array);
        return v;
    }
    static ArrCADENA_u lista(const std::vector<std::u16string>& v)
    {
        ArrCADENA_u a = arr_CreaCADENA_u(0);
        for (const auto& t : v)
            arr_AppendCADENA_u(a, t.c_str());
        return a;
    }
    static std::vector<std::string> lineas_de(const std::filesystem::path& p)
    {
        std::ifstream f(p);
        std::vector<std::string> v;
        for (std::string l; std::getline(f, l);)
            v.push_back(l);
        return v;
    }

    std::filesystem::path unidad_;
    std::u16string unidad_w_;
};

} // namespace vktest
