#include <string>

#include "pickers/tests/PickerFixture.h"
