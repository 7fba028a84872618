// The file panel: listing a directory of project files, and opening a
// directory of sub-directories in the tree, at two sizes.
#include "vormika/pnlfich.h"

#include "platform/qzarbin.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path raiz()
{
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp != nullptr && tmp[0] != 0 ? tmp : "/tmp") / "vormika-bench-ficheros";
}

std::u16string w(const fs::path& p)
{
    const std::string s = p.string();
    return std::u16string(s.begin(), s.end());
}

/// A directory of `n` project files, made once.
fs::path obras(uint32_t n)
{
    fs::path d = raiz() / ("obras_" + std::to_string(n));
    if (fs::exists(d / "hecho"))
        return d;
    fs::create_directories(d);
    qzarsave_flujo_t datos = qzarsave_crea_escritura();
    qzarsave_graba_cadena_u(u"A sample project", datos);
    for (uint32_t i = 0; i < n; ++i)
        qzarbin_graba_fichero_u(w(d / ("obra" + std::to_string(i) + ".qzr")).c_str(), "2024.1", "1", 0, datos);
    qzarsave_libera(&datos);
    fs::create_directories(d / "hecho");
    return d;
}

/// A directory of `n` sub-directories, each holding a file so that none is
/// empty, made once.
fs::path subdirectorios(uint32_t n)
{
    fs::path d = raiz() / ("dirs_" + std::to_string(n));
    if (fs::exists(d / "hecho.txt"))
        return d;
    for (uint32_t i = 0; i < n; ++i) {
        fs::create_directories(d / ("d" + std::to_string(i)));
        std::FILE* f = std::fopen((d / ("d" + std::to_string(i)) / "x").c_str(), "w");
        if (f != nullptr)
            std::fclose(f);
    }
    std::FILE* f = std::fopen((d / "hecho.txt").c_str(), "w");
    if (f != nullptr)
        std::fclose(f);
    return d;
}

WCHAR* describe(void*, qzarsave_flujo_t flujo, pnlfich_datos_obra_t*)
{
    return qzarsave_lee_cadena_u(flujo);
}

void BM_ListaFicheros(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    const std::u16string d = w(obras(n));
    ArrCADENA_u filtros = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(filtros, u"*.qzr");
    pnlfich_control_archivos_t* control = nullptr;
    Panel_t* panel = pnlFich_panel_arbol_directorios_y_lista_archivos(
        w(raiz()).c_str(), nullptr, filtros, CIERTO, FALSO, nullptr, FALSO, u"Project", FALSO, nullptr, describe,
        nullptr, CIERTO, CIERTO, CIERTO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, 300, 300, 400, 300, 0,
        FALSO, nullptr, nullptr, &control, nullptr, nullptr);
    arr_DestruyeCADENA_u(&filtros);
    // One listing before timing, as the bare read is timed after these: both
    // then find the directory as the machine keeps it once it was read.
    pnlFich_actualiza_lista_archivos_u(control, d.c_str());
    pnlFich_actualiza_lista_archivos_u(control, nullptr);
    for (auto _ : state) {
        pnlFich_actualiza_lista_archivos_u(control, d.c_str());
        if (pnlFich_num_archivos_lista(control) != n)
            state.SkipWithError("files missing");
        pnlFich_actualiza_lista_archivos_u(control, nullptr);
    }
    Componente_t* comp = panel_getComp(panel);
    comp_destruye(&comp);
}
BENCHMARK(BM_ListaFicheros)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The least a listing must do: name every entry, and stat, open, read and
// close each file. The files are small, so one read takes what the
// description reads.
void BM_LecturaDesnuda(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    const std::string d = obras(n).string();
    std::vector<char> bytes(4096);
    for (auto _ : state) {
        uint32_t leidos = 0;
        DIR* dir = ::opendir(d.c_str());
        if (dir == nullptr) {
            state.SkipWithError("no directory");
            break;
        }
        while (const dirent* e = ::readdir(dir)) {
            const std::string ruta = d + "/" + e->d_name;
            struct stat datos
            {
            };
            if (::stat(ruta.c_str(), &datos) != 0 || !S_ISREG(datos.st_mode))
                continue;
            const int fd = ::open(ruta.c_str(), O_RDONLY);
            if (fd < 0)
                continue;
            if (::read(fd, bytes.data(), bytes.size()) > 0)
                ++leidos;
            ::close(fd);
        }
        ::closedir(dir);
        if (leidos != n)
            state.SkipWithError("files missing");
    }
}
BENCHMARK(BM_LecturaDesnuda)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ArbolSubdirectorios(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    const std::u16string d = w(subdirectorios(n));
    for (auto _ : state) {
        Tree_t* tree = nullptr;
        Panel_t* panel = pnlFich_creaArbolDeDirectorios(d.c_str(), nullptr, nullptr, 300, 300, CIERTO, FALSO, FALSO,
                                                        nullptr, &tree, nullptr);
        if (tree_getNumHijos(tree_getItemRaizIndice(tree, 0)) != n)
            state.SkipWithError("directories missing");
        Componente_t* comp = panel_getComp(panel);
        comp_destruye(&comp);
    }
}
BENCHMARK(BM_ArbolSubdirectorios)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
