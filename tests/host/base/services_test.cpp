// The services library's talk with the service manager's client: the
// argument vectors it hands over, the reading of what the client prints, and
// the records it makes of that, through a stand-in client.
#include "host/base/qzservic_interno.h"

#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/fundalw.h"
#include "platform/glifora2.h"
#include "platform/qzarproc.h"
#include "platform/qzarstr.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace sv = vk_host::servicios;
using Args = std::vector<std::string>;

TEST(ServiceArguments, NamesComeAfterTheEndOfOptions)
{
    // Whatever a name holds, it is one argument after "--".
    const std::string raro = "--force; rm -rf / 'x' \"y\"";
    // The name is the fourth element, neither split nor quoted. Placed before "--", its leading
    // dashes would make the client read it as an option.
    EXPECT_EQ(sv::argumentos_orden(vk_orden_servicio::arrancar, raro), (Args{"systemctl", "start", "--", raro}));
    EXPECT_EQ(sv::argumentos_orden(vk_orden_servicio::parar, "a.service"),
              (Args{"systemctl", "stop", "--", "a.service"}));
    // Uninstalling stops and disables; no file is deleted.
    EXPECT_EQ(sv::argumentos_orden(vk_orden_servicio::desinstalar, "a.service"),
              (Args{"systemctl", "disable", "--now", "--", "a.service"}));
    // An order code the builder does not know gives an empty vector rather than a partial command.
    EXPECT_TRUE(sv::argumentos_orden(99, "a.service").empty());
    // Only the last three elements are compared, so the options before "--" may change freely. The
    // size has to be asserted first, because end() - 3 on a shorter vector is undefined.
    const Args detalles = sv::argumentos_detalles({"-a.service", "b.service"});
    ASSERT_GE(detalles.size(), 3u);
    EXPECT_EQ((Args{detalles.end() - 3, detalles.end()}), (Args{"--", "-a.service", "b.service"}));
}

TEST(ServiceParsing, ReadsTheListingAndTheDescriptions)
{
    // The name is the first column; leading spaces are skipped and the blank line at the end adds
    // no entry. The names come out in the order of the listing.
    EXPECT_EQ(sv::nombres_de_lista("cron.service   loaded active running Regular background program\n"
                                   "  ssh.service loaded inactive dead OpenBSD Secure Shell server\n\n"),
              (Args{"cron.service", "ssh.service"}));
    // A blank line separates two records, and the keys are looked up by name, so the extra
    // FreezerState in the second one does no harm. Only the first "=" splits a line, which keeps
    // the one inside "OpenBSD = Secure Shell". The input has ssh before cron, so that the sort
    // shows in the result.
    const std::vector<sv::Servicio> s = sv::interpreta_detalles("Id=ssh.service\n"
                                                                "Description=OpenBSD = Secure Shell\n"
                                                                "FragmentPath=/lib/systemd/system/ssh.service\n"
                                                                "ActiveState=inactive\nSubState=dead\n"
                                                                "\n"
                                                                "Id=cron.service\nDescription=\nFragmentPath=\n"
                                                                "ActiveState=active\nSubState=running\n"
                                                                "FreezerState=running\n");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].nombre, "cron.service"); // sorted by name
    EXPECT_EQ(s[0].estado, vk_estado_servicio::en_marcha);
    EXPECT_EQ(s[1].descripcion, "OpenBSD = Secure Shell");
    EXPECT_EQ(s[1].ruta, "/lib/systemd/system/ssh.service");
    EXPECT_EQ(s[1].estado, vk_estado_servicio::parado);
}

TEST(ServiceParsing, MapsTheManagersStatesToTheSevenStates)
{
    // The active state alone does not decide. "inactive" with "auto-restart" counts as starting,
    // while "inactive" with "dead" is stopped. A freezer state of "frozen", "freezing" or
    // "thawing" overrides active/running, but "running" or an empty one leaves the other two
    // columns to decide.
    const struct
    {
        const char *activo, *sub, *congelado;
        uint32_t estado;
    } casos[] = {
        {"active", "running", "running", vk_estado_servicio::en_marcha},
        {"reloading", "reload", "", vk_estado_servicio::en_marcha},
        {"activating", "start", "", vk_estado_servicio::arrancando},
        {"inactive", "auto-restart", "", vk_estado_servicio::arrancando},
        {"deactivating", "stop-sigterm", "", vk_estado_servicio::parando},
        {"failed", "failed", "", vk_estado_servicio::parado},
        {"inactive", "dead", "", vk_estado_servicio::parado},
        {"active", "running", "frozen", vk_estado_servicio::en_pausa},
        {"active", "running", "freezing", vk_estado_servicio::pausando},
        {"active", "running", "thawing", vk_estado_servicio::reanudando},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sv::estado_de(c.activo, c.sub, c.congelado), c.estado) << c.activo << "/" << c.sub;
}

// A stand-in client that remembers what it was asked.
std::vector<Args> llamadas;
// Exit status that cliente gives to anything but its two queries; a value other than zero also
// makes it write an error text.
int32_t respuesta_orden = 0;

// Follows the executor's contract: the arguments go in, the two streams come back through the
// references, and the result is the exit status. Element 0 is the program, so the verb is at(1).
// The listing puts b before a, which lets a test tell the order of the query from the order of the
// result.
int32_t cliente(const Args& argumentos, std::string& salida, std::string& errores)
{
    llamadas.push_back(argumentos);
    if (argumentos.at(1) == "list-units") {
        salida = "b.service loaded active running B\na.service loaded inactive dead A\n";
        return 0;
    }
    if (argumentos.at(1) == "show") {
        salida = "Id=b.service\nDescription=Bee\nFragmentPath=/b\nActiveState=active\nSubState=running\n\n"
                 "Id=a.service\nDescription=Ay\nFragmentPath=/a\nActiveState=inactive\nSubState=dead\n";
        return 0;
    }
    errores = respuesta_orden != 0 ? "Access denied\n" : "";
    return respuesta_orden;
}

// Acts as a client that could not be started: it answers with the start failure code and leaves
// both streams untouched.
int32_t sin_cliente(const Args&, std::string&, std::string&)
{
    return vk_proceso_no_iniciado;
}

class ServiceManager : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        llamadas.clear();
        respuesta_orden = 0;
        qzservic_prueba_set_ejecutor(&cliente);
    }
    void TearDown() override
    {
        qzservic_prueba_set_ejecutor(nullptr);
        Fixture::TearDown();
    }
};

TEST_F(ServiceManager, ListsTheServicesTheClientDescribes)
{
    // One call to the library makes two client calls: "list-units" for the names, then "show" with
    // those names for the details.
    ArrPuntero servicios = qzservic_obtener_lista_de_servicios();
    ASSERT_EQ(arr_NumElemsPuntero(servicios), 2u);
    const auto* a = static_cast<const qzservic_t*>(arr_GetPunteroConTipo(servicios, 0, "qzservic_t"));
    EXPECT_EQ(vktest::utf8(a->nombre), "a.service");
    EXPECT_EQ(vktest::utf8(a->descripcion), "Ay");
    EXPECT_EQ(vktest::utf8(a->ruta), "/a");
    EXPECT_EQ(a->estado, vk_estado_servicio::parado);
    ASSERT_EQ(llamadas.size(), 2u);
    // The names are passed on in listing order, b then a, although the first record returned is a:
    // the sort is applied to the parsed details, not to the query.
    EXPECT_EQ(Args(llamadas[1].end() - 3, llamadas[1].end()), (Args{"--", "b.service", "a.service"}));
    // The copy has texts of its own. It is destroyed before the array, and if the two shared a
    // text, that text would be released twice.
    auto* copia = static_cast<qzservic_t*>(qzservic_copia(a));
    EXPECT_EQ(vktest::utf8(copia->ruta), "/a");
    void* c = copia;
    qzservic_destruye(&c);
    arr_DestruyeEstructurasConTipo(&servicios, qzservic_destruye);
}

TEST_F(ServiceManager, AMachineWithoutTheClientHasNoServices)
{
    qzservic_prueba_set_ejecutor(&sin_cliente);
    ArrPuntero servicios = qzservic_obtener_lista_de_servicios();
    // No client means an empty array, not a null one, so a caller can count and destroy it without
    // a special case.
    ASSERT_NE(servicios, nullptr);
    EXPECT_EQ(arr_NumElemsPuntero(servicios), 0u);
    arr_DestruyeEstructurasConTipo(&servicios, qzservic_destruye);
    // The error pointer may be null when the caller does not want the text.
    EXPECT_EQ(qzservic_ordena(vk_orden_servicio::parar, u"a.service", nullptr), FALSO);
}

TEST_F(ServiceManager, OrdersAnswerWhetherTheClientDidIt)
{
    WCHAR* errores = nullptr;
    // After a success the error text stays null, so there is nothing to release.
    EXPECT_EQ(qzservic_ordena(vk_orden_servicio::parar, u"a.service", &errores), CIERTO);
    EXPECT_EQ(errores, nullptr);
    respuesta_orden = 4;
    EXPECT_EQ(qzservic_ordena(vk_orden_servicio::desinstalar, u"a.service", &errores), FALSO);
    // The client wrote "Access denied" with a line break, which is trimmed before the text reaches
    // the caller. The caller owns this text and has to release it.
    EXPECT_EQ(vktest::utf8(errores), "Access denied");
    widestr_nousar_destruye(&errores, "test", __LINE__);
    EXPECT_EQ(llamadas.back(), (Args{"systemctl", "disable", "--now", "--", "a.service"}));
}

// A stand-in client program: a script that writes each argument it gets on
// a line of its own, to a file beside it, and answers like the manager.
std::filesystem::path cliente_programa;

// Swaps only element 0, the program name, for the path of the script. The rest reaches the process
// reader as the library built it.
int32_t por_el_programa(const Args& argumentos, std::string& salida, std::string& errores)
{
    Args con_programa = argumentos;
    con_programa.front() = cliente_programa.string();
    return proceso_ejecuta_y_lee(con_programa, salida, errores);
}

TEST_F(ServiceManager, TheClientProgramGetsEachArgumentWholeAndNoShellReadsThem)
{
    cliente_programa = temp_dir() / "cliente";
    const std::filesystem::path recibidos = temp_dir() / "recibidos";
    // This file comes into being only if some shell runs part of the service name, so its absence
    // is the proof wanted at the end.
    const std::filesystem::path testigo = temp_dir() / "testigo";
    {
        // The enclosing block closes the stream before the script runs. The text must be flushed
        // by then, and Linux refuses to execute a file that is still open for writing.
        std::ofstream f(cliente_programa);
        // The script appends, so the arguments of successive calls pile up in one file. Its "show"
        // answer has no SubState line, and "active" alone must still be read as running.
        f << "#!/bin/sh\n"
             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
          << recibidos.string()
          << "'; done\n"
             "case \"$1\" in\n"
             "list-units) printf 'x.service loaded active running X\\n' ;;\n"
             "show) printf 'Id=x.service\\nDescription=Ex\\nFragmentPath=/x\\nActiveState=active\\n' ;;\n"
             "stop) echo 'Access denied' >&2; exit 1 ;;\n"
             "esac\n";
    }
    // A file made by a stream has no execute permission, and without it the process could not
    // start.
    std::filesystem::permissions(cliente_programa, std::filesystem::perms::owner_all);
    qzservic_prueba_set_ejecutor(&por_el_programa);

    ArrPuntero servicios = qzservic_obtener_lista_de_servicios();
    ASSERT_EQ(arr_NumElemsPuntero(servicios), 1u);
    const auto* x = static_cast<const qzservic_t*>(arr_GetPunteroConTipo(servicios, 0, "qzservic_t"));
    EXPECT_EQ(vktest::utf8(x->descripcion), "Ex");
    EXPECT_EQ(x->estado, vk_estado_servicio::en_marcha);
    arr_DestruyeEstructurasConTipo(&servicios, qzservic_destruye);

    // A name a shell would split, expand and run stays one argument.
    std::filesystem::remove(recibidos);
    // The spaces, the semicolon, the "$( )" and the star would each be acted on by a shell if the
    // name reached one unquoted.
    const std::string raro = "a b;touch " + testigo.string() + " $(touch " + testigo.string() + ") *";
    WCHAR* nombre = glifora2_ANSI_a_UNICODE(raro.c_str());
    WCHAR* errores = nullptr;
    EXPECT_EQ(qzservic_ordena(vk_orden_servicio::parar, nombre, &errores), FALSO);
    EXPECT_EQ(vktest::utf8(errores), "Access denied");
    widestr_nousar_destruye(&errores, "test", __LINE__);
    // The name came from the conversion, so it goes back through that library's own destroyer and
    // not the one used for errores.
    glifora2_destruye_UNICODE(&nombre);
    // The lines of the listing were removed with the file, so what is read here comes from the
    // stop order alone.
    std::ifstream f(recibidos);
    Args vistos;
    for (std::string linea; std::getline(f, linea);)
        vistos.push_back(linea);
    // "$@" leaves out the program itself, so three lines are expected: the verb, the "--" and the
    // whole name.
    EXPECT_EQ(vistos, (Args{"stop", "--", raro}));
    EXPECT_FALSE(std::filesystem::exists(testigo));
}

TEST(ProgramOutput, ReadsBothStreamsOfAProgram)
{
    std::string salida, errores;
    // Each stream well past a pipe's buffer, so that reading one at a time
    // would block the program.
    const int32_t r = proceso_ejecuta_y_lee(
        {"/bin/sh", "-c", "head -c 200000 /dev/zero | tr '\\0' a; head -c 200000 /dev/zero | tr '\\0' b >&2; exit 3"},
        salida, errores);
    // The program's own exit status is handed back unchanged, even though it also wrote to the
    // error stream.
    EXPECT_EQ(r, 3);
    EXPECT_EQ(salida.size(), 200000u);
    EXPECT_EQ(errores.size(), 200000u);
    // A program that cannot be started is reported by a code of its own, not by an exit status.
    EXPECT_EQ(proceso_ejecuta_y_lee({"/nonexistent/program"}, salida, errores), vk_proceso_no_iniciado);
}

} // namespace
