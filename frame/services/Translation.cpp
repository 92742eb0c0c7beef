#include "frame/services/Translation.h"

#include <atomic>

#include "dictionary/frame/TabIdiomasTradRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"

namespace kantova::frame {

namespace {
std::atomic<bool> translationsLoaded{false};
}

void Translation_Load() {
  if (translationsLoaded.exchange(true))
    return;
  runtime::Value language = XPARAM.Get("Idioma");
  data::GLO.ID_IDIOMA = runtime::toByte(language.toDecimal().truncated(0).toInt64());
  const runtime::Byte idioma = data::GLO.ID_IDIOMA.get();
  if (idioma == 0)
    return;

  data::FileManager& access = data::FileManager::of(TAB_IDIOMAS_TRAD);
  if (access.open() != data::ErrorCode::NoError)
    return;
  access.clearBuffer();
  TIDIT.ID_IDIOMA = idioma;
  classlib::TranslatorClass& translator = classlib::AppTranslator();
  if (access.setPosition(TIDIT.PORID) == data::ErrorCode::NoError) {
    while (access.next() == data::ErrorCode::NoError && TIDIT.ID_IDIOMA.get() == idioma)
      translator.AddTranslation(runtime::clip(TIDIT.TEXTO.get()), runtime::clip(TIDIT.TRADUCCION.get()));
  }
  access.close();
}

void resetTranslationLoad() { translationsLoaded = false; }

}  // namespace kantova::frame
