// A drag source of the tests' own, standing in for a file manager: a small
// window at the screen's top left that, when pressed, drags the text/uri-list
// given as its argument (bytes as they are) offering copy, move and link. It
// prints each answer of the window under the pointer ("over copy", "over
// ignore") and the outcome ("dropped copy", "dropped ignore").
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>

namespace {

const char* Name(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction: return "copy";
    case Qt::MoveAction: return "move";
    case Qt::LinkAction: return "link";
    default: return "ignore";
  }
}

class Source : public QWidget {
 public:
  explicit Source(QByteArray list) : list_(std::move(list)) {
    setWindowTitle(QStringLiteral("Drag Source"));
    setGeometry(0, 0, 120, 80);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/uri-list"), list_);
    drag->setMimeData(data);
    QObject::connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
      std::printf("over %s\n", Name(action));
      std::fflush(stdout);
    });
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    std::printf("dropped %s\n", Name(done));
    std::fflush(stdout);
  }

 private:
  QByteArray list_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  Source source{QByteArray(argv[1])};
  source.show();
  return app.exec();
}
