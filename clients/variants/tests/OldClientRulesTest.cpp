/*
 * Checks the rules behind the older client window: which number a new client gets, which picker a
 * code entry opens, what the lists show, and how client photos are named, stored and loaded. Most
 * tests walk a table of cases and pass the row's name or values to the failure message, so a
 * broken row can be found without a debugger. The window tests read the description returned by
 * oldClientFormWindow(), searching its control tree with findControl and splitting list formats
 * with headings. The photo tests share a fixture that builds real folders on disk before a test
 * and removes them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "clients/variants/ClientPhotoFiles.h"
#include "clients/form/ClientFieldLookups.h"
#include "clients/variants/OldClientFormWindow.h"
#include "clients/variants/OldClientNumber.h"
#include "clients/variants/OldClientSlots.h"
#include "platform/classlib/image/ImageControl.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {
namespace {

using runtime::Decimal;

// Parameter Nun_Clie_Auto, a typed number, the old code and the document
// give the new client's number or a refusal.
TEST(OldClientNumberTest, TheNumberOrTheRefusal) {
  // The rows fix the precedence. With all sources filled, automatic 1 beats the typed 77; with
  // automatic 0 the 77 beats the old code 4512, which in turn beats the document. An old code that
  // can't be read, such as "A-12", refuses even though the document 30111222 would do, so there is
  // no falling through to the next source. The number 1 is refused whether typed or taken from the
  // old code.
  const struct {
    const char* name;
    runtime::Long automatic;
    runtime::Long typed;
    const char* oldCode;
    const char* document;
    runtime::Long number;  // 0 with `refused` false: drawn at the save
    bool refused;
  } cases[] = {
      {"automatic numbering draws at the save", 1, 77, "4512", "30111222", 0, false},
      {"a typed number stands", 0, 77, "4512", "30111222", 77, false},
      {"the old code", 0, 0, "4512", "30111222", 4512, false},
      {"an old code with blanks around it", 0, 0, " 4512 ", "0", 4512, false},
      {"the document without an old code", 0, 0, "", "30111222", 30111222, false},
      {"an old code with letters", 0, 0, "A-12", "30111222", 0, true},
      {"no number, old code or document", 0, 0, "", "0", 0, true},
      {"an eleven-digit document", 0, 0, "", "20301112223", 0, true},
      {"a document beyond the client numbers", 0, 0, "", "2147483648", 0, true},
      {"the highest client number", 0, 0, "", "2147483647", 2147483647, false},
      {"the final consumer's number", 0, 0, "1", "0", 0, true},
      {"a typed number 1", 0, 1, "", "0", 0, true},
      {"Nun_Clie_Auto 2 is not automatic", 2, 0, "4512", "0", 4512, false},
  };
  for (const auto& c : cases) {
    // The document travels as a Decimal, so values past the client number range, such as
    // 2147483648, reach the rule whole and can be refused there.
    const OldClientNumber answer = oldClientNumber(c.automatic, c.typed, c.oldCode, Decimal::fromText(c.document));
    EXPECT_EQ(answer.number, c.number) << c.name;
    // Number 0 is expected both for a refusal and for a number drawn at the save, so only the
    // refusal text tells the two apart. Its wording isn't compared, just whether there is one.
    EXPECT_EQ(!answer.refusal.empty(), c.refused) << c.name << ": " << answer.refusal;
  }
}

// Every code entry of the older window looks its code up through the slot
// of its own picker, and its button stands in the window too.
TEST(OldClientSlotsTest, EachEntryOpensItsOwnPicker) {
  // Two entries may share a picker, as the two document types and the two price lists do. The
  // collector and the _COB address entries expect the pickers ending in 2, not those of the main
  // address and the seller.
  const struct {
    const char* entry;
    std::string_view procedure;
  } cases[] = {
      {"?CLI:ID_TIPO_DOC", "DOCUMENTOS_TIPOS:ELEGIR@F"},      {"?CLI:ID_TIPO_DOC:2", "DOCUMENTOS_TIPOS:ELEGIR@F"},
      {"?CLI:ID_NACIONALIDAD", "TAB_NACIONALIDADES@F"},       {"?CLI:ID_CLI_RELAC", "CLIENTES_RELACIONES:ELEGIR@F"},
      {"?CLI:ID_LOCALIDAD", "TAB_LOCALIDADES:ELEGIR@F"},      {"?CLI:ID_PROVINCIA", "TAB_PROVINCIAS:ELEGIR@F"},
      {"?CLI:ID_PAIS", "TAB_PAISES:ELEGIR@F"},                {"?CLI:ID_MOTIVO_EST", "TAB_MOTIVOS_EST:ELEGIR@F"},
      {"?CLI:ID_CLIENTE_REF", "CLIENTES2:ELEGIR@F"},          {"?CLI:ID_IVA", "IVAS:ELEGIR@F"},
      {"?CLI:ID_UNID_NEGOCIO", "EMP_UNID_NEGOCIOS:ELEGIR@F"}, {"?CLI:ID_VENDEDOR", "VENDEDORES:ELEGIR@F"},
      {"?CLI:ID_LISTA_PRECIO", "PROD_LISTAS_PRECIOS:ELEGIR@F"},
      {"?CLI:ID_PRECIO_ESPECIAL", "PROD_LISTAS_PRECIOS:ELEGIR@F"},
      {"?CLI:ID_ZONA", "TAB_ZONAS@F"},                        {"?CLI:ID_TIPO_CLI", "CLIENTES_TIPOS:ELEGIR@F"},
      {"?CLI:ID_ESTADO_CLIENTE", "CLIENTES_ESTADOS:ELEGIR@F"}, {"?CLI:ID_TRANSPORTE", "TRANSPORTES:ELEGIR@F"},
      {"?CLI:ID_PROMOTOR", "CLIENTES_PROMOTORES:ELEGIR@F"},   {"?CLI:ID_COND_VTA", "CBTES_COND_VTAS:ELEGIR@F"},
      {"?CLI:ID_PUERTO", "TAB_PUERTOS:ELEGIR@F"},             {"?CLI:ID_CTA_BANCO", "BANCOS_CTAS:ELEGIR@F"},
      {"?CLI:ID_CONCEPTO", "CONCEPTOS:ELEGIR@F"},             {"?CLI:ID_COND_PAGO", "CBTES_COND_PAGO:ELEGIR@F"},
      {"?CLI:ID_CENTRO_COSTO", "CENTRO_COSTOS:ELEGIR@F"},     {"?CLI:ID_DEP_FISICO", "DEP_FISICO:ELEGIR@F"},
      {"?CLI:ID_DEP_LOGICO", "DEP_LOGICO:ELEGIR@F"},          {"?CLI:ID_COBRADOR", "VENDEDORES2:ELEGIR@F"},
      {"?CLI:ID_LOCALIDAD_COB", "TAB_LOCALIDADES2:ELEGIR@F"}, {"?CLI:ID_PROVINCIA_COB", "TAB_PROVINCIAS2:ELEGIR@F"},
      {"?CLI:ID_PAIS_COB", "TAB_PAISES2:ELEGIR@F"},           {"?CLI:ID_TARJETA", "VALORES_TARJETAS_CRED:ELEGIR@F"},
      {"?CLI:ID_BANCO", "BANCOS:ELEGIR@F"},
  };
  // The loop below finds a lookup that is missing or wrong; this count finds one that was added to
  // the form without a row here.
  EXPECT_EQ(oldClientFieldLookups().size(), std::size(cases));
  for (const auto& c : cases) {
    const ClientFieldLookup* lookup = oldClientLookupOfEntry(c.entry);
    ASSERT_NE(lookup, nullptr) << c.entry;
    // The bounds are asserted before the slot is indexed. Lookup numbers start at 1, so a 0 would
    // turn into a huge index after the subtraction and the cast.
    ASSERT_GE(lookup->lookup, 1) << c.entry;
    ASSERT_LE(lookup->lookup, 40) << c.entry;
    EXPECT_EQ(oldClientSlots()[static_cast<std::size_t>(lookup->lookup - 1)].procedure, c.procedure) << c.entry;
    EXPECT_NE(oldClientFormControl(c.entry), 0) << c.entry;
    // A lookup may name no button, and then there is nothing to find in the window.
    if (!lookup->button.empty()) {
      EXPECT_NE(oldClientFormControl(lookup->button), 0) << lookup->button;
    }
  }
  // Slot numbers must run 1, 2, 3 and so on in array order, since the check above reaches slot n
  // at index n - 1.
  for (std::size_t i = 0; i < oldClientSlots().size(); ++i) EXPECT_EQ(oldClientSlots()[i].number, int(i) + 1);
}

// The headings a list format gives its columns, in order.
std::vector<std::string> headings(std::string_view format) {
  std::vector<std::string> found;
  // Tildes are taken in pairs and the text between a pair is a heading. "~L~@n3@~D~@n3b@" gives
  // "L", then "D", and the pictures in between are passed over.
  for (std::size_t open = format.find('~'); open != std::string_view::npos; open = format.find('~', open)) {
    const std::size_t close = format.find('~', open + 1);
    // A last tilde without a partner ends the search and adds no heading.
    if (close == std::string_view::npos) break;
    found.emplace_back(format.substr(open + 1, close - open - 1));
    // The search resumes after the closing tilde. Resuming on it would make it an opening one, and
    // the pictures would come back as headings.
    open = close + 1;
  }
  return found;
}

// Searches depth first: a control is compared before its children, and its children before its
// next sibling, so the first match in that order wins. The result points into the tree passed in
// and is null when no control has that use name.
const runtime::ControlDescription* findControl(const std::vector<runtime::ControlDescription>& controls,
                                               std::string_view use) {
  for (const runtime::ControlDescription& control : controls) {
    if (control.use == use) return &control;
    if (const runtime::ControlDescription* inner = findControl(control.children, use)) return inner;
  }
  return nullptr;
}

// The withholdings of this form show the code, its description and the
// percentage, and nothing else.
TEST(OldClientWindowTest, TheWithholdingsShowCodeDescriptionAndPercentage) {
  const runtime::ControlDescription* list = findControl(oldClientFormWindow().controls, "?CHILDLIST:3");
  ASSERT_NE(list, nullptr);
  // Comparing the whole vector fixes the count and the order too, so an added or moved column
  // fails as surely as a renamed one.
  EXPECT_EQ(headings(list->format), (std::vector<std::string>{"Código", "Descripción", "%"}));
}

// The branches show this form's columns, the country before the postcode,
// with the port and the carrier each under its group's heading.
TEST(OldClientWindowTest, TheBranchesShowThisFormsColumnsInItsOrder) {
  const runtime::ControlDescription* list = findControl(oldClientFormWindow().controls, "?CHILDLIST:2");
  ASSERT_NE(list, nullptr);
  // Group headings stand between tildes like column headings, so they appear in this list as well.
  // "Descripción" occurs twice, for the branch and within the port's group, which is why position
  // matters here.
  EXPECT_EQ(headings(list->format),
            (std::vector<std::string>{"Nro", "Descripción", "Teléfonos", "Fax.", "Dirección", "Pais", "Cp",
                                      "Pcia/Estado", "Localidad", "Contacto", "N° Anmat", "Cod.", "Descripción",
                                      "Puertos", "Transporte", "Razon Social", "Transportista", "Observación"}));
}

// A column is shown with the picture this form gives it: blanks where an
// inactive contact or an unticked day would otherwise show a zero.
TEST(OldClientWindowTest, EachColumnShowsItsPicture) {
  const struct {
    const char* list;
    const char* heading;
    const char* picture;
  } cases[] = {
      {"?CHILDLIST:3", "%", "@n-9.4b@"},    {"?CHILDLIST:4", "Nro.", "@n14@"},
      {"?CHILDLIST:4", "E-mail", "@s100@"}, {"?CHILDLIST:4", "Activo", "@n1b@"},
      {"?CHILDLIST:4", "Alta", "@d6b@"},    {"?CHILDLIST:4", "Baja", "@d6b@"},
      {"?CHILDLIST:4", "Id Motivo", "@n-7@"}, {"?CHILDLIST:5", "L", "@n3@"},
      {"?CHILDLIST:5", "J", "@n3b@"},       {"?CHILDLIST:5", "D", "@n3b@"},
      {"?CHILDLIST:2", "Teléfonos", "@s255@"}, {"?CHILDLIST:2", "Transporte", "@n8@"},
      {"?CHILDLIST:2", "Observación", "@s255@"},
  };
  for (const auto& c : cases) {
    const runtime::ControlDescription* list = findControl(oldClientFormWindow().controls, c.list);
    ASSERT_NE(list, nullptr) << c.list;
    // The heading and its picture must be adjacent in the format, as in "~L~@n3@". The leading
    // tilde keeps "L" from matching the end of a longer heading, and the closing @ keeps "@n3@"
    // from matching "@n3b@".
    const std::string column = std::string("~") + c.heading + "~" + c.picture;
    EXPECT_NE(list->format.find(column), std::string::npos) << c.list << " " << c.heading;
  }
}

// Gives each photo test two existing folders, "uno" and "dos", under a root of its own. The tests
// write only below that root, so removing it clears everything they leave.
class ClientPhotoFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from sharing a root and
    // deleting each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("fotos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "uno");
    std::filesystem::create_directories(root_ / "dos");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Only builds the path and creates nothing, so a name that SetUp did not make, such as "falta",
  // serves as a missing folder.
  std::string folder(const char* name) const { return (root_ / name).string(); }
  std::filesystem::path root_;
};

// Cli_Foto_Formato, the document, Legajo and the client give the name or the
// message.
TEST_F(ClientPhotoFilesTest, TheFileNameFollowsTheFormat) {
  // Format 1 joins type, number and a final 1, and needs both a type and a number other than 0.
  // "1.7" acts as 1, so the fraction is dropped. Format 2 uses Legajo, and 0, 3 or an empty format
  // fall back to the client number. Blanks at the end of "DNI " and "L-77 " don't reach the file
  // name.
  const struct {
    const char* format;
    const char* type;
    const char* number;
    const char* legajo;
    runtime::Long client;
    const char* name;
    const char* refusal;
  } cases[] = {
      {"1", "DNI", "4455", "", 1234, "DNI 4455 1.jpg", ""},
      {"1.7", "DNI ", "4455", "", 1234, "DNI 4455 1.jpg", ""},
      {"1", "DNI", "0", "", 1234, "", "Debe cargar el tipo y número de documento."},
      {"1", "", "4455", "", 1234, "", "Debe cargar el tipo y número de documento."},
      {"2", "DNI", "4455", "L-77 ", 1234, "L-77.jpg", ""},
      {"2", "DNI", "4455", "", 1234, ".jpg", ""},
      {"0", "DNI", "4455", "L-77", 1234, "1234.jpg", ""},
      {"3", "DNI", "4455", "L-77", 1234, "1234.jpg", ""},
      {"", "DNI", "4455", "L-77", 98, "98.jpg", ""},
  };
  for (const auto& c : cases) {
    const ClientPhotoName named = clientPhotoName(
        {.format = c.format, .documentType = c.type, .documentNumber = Decimal::fromText(c.number),
         .legajo = c.legajo, .client = c.client});
    EXPECT_EQ(named.name, c.name) << c.format << " " << c.type << " " << c.number;
    EXPECT_EQ(named.refusal, c.refusal) << c.format << " " << c.type << " " << c.number;
  }
}

TEST_F(ClientPhotoFilesTest, TheFoldersAreCheckedBeforeATakeOrACopy) {
  const std::string one = folder("uno");
  const std::string two = folder("dos");
  const std::string missing = folder("falta");
  // One configured folder is enough, but a configured folder that doesn't exist refuses even when
  // the other is good, and the message quotes its path. The taking flag changes only the wording
  // when both are empty: "de la carpeta" for a take, "de carpeta" for a copy.
  const struct {
    std::string first;
    std::string second;
    bool taking;
    std::string refusal;
  } cases[] = {
      {"", "", true, "Debe configurar los parámetros de la carpeta para la toma de fotos."},
      {"", "", false, "Debe configurar los parámetros de carpeta para la toma de fotos."},
      {missing, two, true, "La carpeta de fotos es inválida \"" + missing + "\"."},
      {one, missing, false, "La carpeta de fotos es inválida \"" + missing + "\"."},
      {one, "", true, ""},
      {"", two, false, ""},
      {one, two, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clientPhotoFolderRefusal(c.first, c.second, c.taking), c.refusal) << c.first << " | " << c.second;
}

TEST_F(ClientPhotoFilesTest, TheCaptureTakesOnePathPerFolder) {
  // An empty folder adds no argument at all, rather than an empty one. The blank after "/f/uno "
  // is dropped and the slash ending "/f/dos/" isn't doubled. A file name with spaces stays within
  // a single argument.
  EXPECT_EQ(clientPhotoCaptureArguments("/f/uno ", "", "7.jpg"), (std::vector<std::string>{"/f/uno/7.jpg"}));
  EXPECT_EQ(clientPhotoCaptureArguments("", "/f/dos", "7.jpg"), (std::vector<std::string>{"/f/dos/7.jpg"}));
  EXPECT_EQ(clientPhotoCaptureArguments("/f/uno", "/f/dos/", "DNI 4455 1.jpg"),
            (std::vector<std::string>{"/f/uno/DNI 4455 1.jpg", "/f/dos/DNI 4455 1.jpg"}));
}

// The form's image control on its window's area: the photo's size, the zoom
// that fits it whole, what is no picture, and a copy that loads back.
TEST_F(ClientPhotoFilesTest, ThePictureIsSizedFittedAndSaved) {
  // Declared before the image so that it outlives it: locals are destroyed in reverse order.
  runtime::Window window{oldClientFormWindow()};
  classlib::ImageControl image;
  ASSERT_TRUE(image.Init(window, "?IMAGECTRL"));
  EXPECT_DOUBLE_EQ(image.FitZoom(), 1.0) << "nothing held";
  const std::string path = folder("uno") + "/copia.jpg";
  EXPECT_FALSE(image.SaveFile(path, classlib::ImageControl::kJpeg)) << "nothing held, nothing written";
  EXPECT_FALSE(std::filesystem::exists(path));
  // The sizes and the zoom expected below belong to this fixture picture, so replacing it means
  // changing them too.
  ASSERT_TRUE(image.LoadFile(KANTOVA_FIXTURE_JPEG));
  EXPECT_EQ(image.Width(), 120);
  EXPECT_EQ(image.Height(), 150);
  // 150 high at 1.6 makes 240, the height of the area, while the width becomes 192.
  EXPECT_DOUBLE_EQ(image.FitZoom(), 1.6) << "a tall picture grows to the area's height";
  // The cut JPEG is given its length of 10 because its fifth byte is zero; without the length the
  // string would end after four bytes.
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {{"a text", "no es una foto"}, {"a cut JPEG", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)}, {"nothing", ""}};
  // These loads run while a good picture is held, so they also show that a refused load doesn't
  // replace it.
  for (const auto& c : refused) {
    EXPECT_FALSE(image.LoadBytes(c.bytes)) << c.name;
    EXPECT_EQ(image.Width(), 120) << c.name << ": a failed load keeps the picture";
  }
  ASSERT_TRUE(image.SaveFile(path, classlib::ImageControl::kJpeg)) << image.lastError();
  // A second control reads the copy back, so the sizes checked come from the saved file and not
  // from the picture still held by the first.
  classlib::ImageControl again;
  ASSERT_TRUE(again.LoadFile(path));
  EXPECT_EQ(again.Width(), 120);
  EXPECT_EQ(again.Height(), 150);
}

}  // namespace
}  // namespace kantova::clients
