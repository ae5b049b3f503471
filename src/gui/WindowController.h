#pragma once
// A window is two objects: this controller, which lives for the whole program run and
// keeps the window's public members, and a view widget that exists only while the
// window is loaded. Using a closed window loads it again.
#include "common/WindowRequests.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class WindowRegistry;
struct ProgramState;

class WindowController : public QObject
{
    Q_OBJECT
public:
    WindowController(Window id, ProgramState& state, WindowRegistry& registry);
    ~WindowController() override;

    Window id() const { return id_; }
    QString name() const { return objectName(); }
    bool isLoaded() const { return !view_.isNull(); }
    // The loaded view, or nullptr while the window is closed.
    QWidget* view() const { return view_.data(); }
    // What is placed and sized on the screen: the frame around the view in the
    // document area (the view may sit in a scroll area inside it, so its parent is not
    // the frame), else the view itself; nullptr while the window is closed.
    QWidget* outerWidget() const { return frame_ ? frame_.data() : view_.data(); }

    // Creates the view and runs the window's load handling when it is closed.
    QWidget* load();
    // Loads, restores when minimised, shows and gives the focus. A modal window is
    // shown through the registry's modal runner instead (WindowRegistry::setModalRunner),
    // which in the program returns only once the window has unloaded.
    void show();
    // Loads and shows the view without waiting, modal or not: what the modal runners call.
    void showView();
    // Asks the window whether it may close, then destroys the view. False when the
    // window refused; true also when it was not loaded.
    bool unload();

    // Child windows live in the main window's document area; top-level ones do not.
    virtual bool isChildWindow() const { return true; }
    // A modal window takes all input of the program while it is shown, until it unloads:
    // the caller sets its public members, shows it and reads the results afterwards. It
    // is a dialog over the main window, never a child window.
    virtual bool isModal() const { return false; }

    // Keeps a child window inside the visible document area: a size that does not fit
    // is reduced to fit (the contents scroll) and the window moves until all of it
    // shows. Nothing happens while the document area is not on the screen.
    void fitIntoDocumentArea();

signals:
    void loaded();
    void unloaded();

protected:
    virtual QWidget* createView() = 0;
    // The window's own load handling, run once the view exists.
    virtual void onLoaded() {}
    // Whether the window may close now (asked on every close, by the user or by code).
    virtual bool queryUnload() { return true; }
    // Runs before the view is destroyed.
    virtual void onUnloading() {}

    ProgramState& state() const { return state_; }
    WindowRegistry& registry() const { return registry_; }

private:
    friend class WindowCloseFilter;
    bool closeRequestedByView();
    void makeModal(QWidget& view);
    // Dialogs open in the middle of the main window (of the screen without one), moved
    // onto the screen where that would leave a part of them off it.
    static void centreOnOwner(QWidget& view);
    QWidget* placeInDocumentArea(QWidget* view);
    // Forgets the view; returns its outer widget (nullptr when closed).
    QWidget* forgetView();
    // Cuts this controller's event filters and connections from every widget of a view
    // about to be destroyed, so that no handler of the window reads it while Qt takes it
    // apart.
    void detachFrom(QWidget& outer);
    QWidget* letGoOfView();

    const Window id_;
    ProgramState& state_;
    WindowRegistry& registry_;
    QPointer<QWidget> view_;
    QPointer<QWidget> frame_; // the document-area frame around the view, when any
    // The view goes with the widget that holds it (the main window, the document area).
    QMetaObject::Connection ownerGone_;
    bool unloading_ = false;
};
