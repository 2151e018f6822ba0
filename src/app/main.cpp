#include "tamvero_application.h"
#include "tform1.h"

int main(int argc, char** argv) {
    tamvero::TamveroApplication application(argc, argv);
    tamvero::TForm1 Form1;
    Form1.show();
    return application.exec();
}
