// A project header in angle brackets counts like one in quotes.
#include <mid/Mid.h>

int AngleBrackets() {
    return Mid();
}
